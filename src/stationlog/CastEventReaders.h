#pragma once
#include "common/TextTable.h"
#include <QDateTime>
#include <QString>

// The readers that take the cast's times and positions from the CTD's files into the cast
// event table (rows 1 start of cast, 2 at depth, 3 end of cast; columns 1 local date-time,
// 2 UTC date-time, 3 latitude, 4 longitude), the station header and the productivity fields.
//
// Each returns false only when a file that is there cannot be read; that is reported with
// its path ("Can't read " and the path) and the caller leaves the station to be built by
// hand. A missing file is handled as each reader describes, and gives true.
namespace skev {

struct Session;

// The cast's files without extension: DataPath + "CTD\\" + Cruise4 + Cast3.
QString CtdBasePath(const Session& session);
// The productivity cast's file: DataPath + "Prodo\\Prd" + Cast3.
QString ProdoPath(const Session& session);

// A date-time as the CTD software writes it ("Mar 05 2018 17:20:10") or as the program does
// ("05-Mar-2018 17:20:10") read as a plain wall-clock value (kept as UTC); invalid when the text
// is no date-time.
QDateTime ParseCtdDateTime(const QString& text);
// "DD-MMM-YYYY HH:MM:SS"; the empty text for an invalid date-time.
QString FormatCtdDateTime(const QDateTime& dateTime);
// The text reformatted "DD-MMM-YYYY HH:MM:SS"; empty when it is no date-time.
QString ReformatCtdDateTime(const QString& text);

// Start of cast from the header file: CastEvents row 1 (upload time, UTC, NMEA position),
// session.UploadTime and EventDate; with no at-depth event also the position boxes Text1(6)
// and Text1(7). A file missing in the CTD folder is looked for in the MRK folder, and then
// path names that one; found in neither, nothing changes.
bool ReadHdrFile(Session& session, QString& path);

// The navigation fix (line 2 of the .nav file) into StaInfo 6 to 9, 13 and 14, EventDate and
// UploadTime; acts only when the file exists and there is no at-depth event.
bool ReadNavFile(Session& session, const QString& path);

// At depth and end of cast from the marker and navigation files: CastEvents rows 2 and 3,
// NavFileFound, NavPositionRead, UploadTime and EventDate; totalBottles receives the number of
// the last mark. A marker file missing in the CTD folder is looked for in the MRK folder (and
// mrkPath then names it); found in neither: "No mrk found..." and nothing else.
bool ReadMrkCastEvents(Session& session, QString& mrkPath, const QString& navPath,
                       QString& totalBottles);

// The 13 header fields of a productivity file (lines 1 and 2, fixed columns) into
// fields[1..13], each with one blank appended and padded left with blanks to 6 characters
// (field 12 to 7). A short file gives blank-padded empty fields.
bool ReadProdoFile(Session& session, const QString& path, TextList& fields);

}  // namespace skev
