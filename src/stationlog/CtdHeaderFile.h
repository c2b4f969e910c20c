#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

// The CTD header file (.hdr) as the import reads it: "name = value" lines written by the
// instrument software and "Name: value" lines typed by the operator.
namespace skev {

class Prompts;
struct Session;

// Room of the kept-line lists of the header and marker files; longer files keep their first
// lines and drop the rest.
inline constexpr int kHdrLinesMax = 151;
inline constexpr int kMrkLinesMax = 61;

// The lines of a CTD file that are not empty after trimming blanks, as read, in file order, at
// most capacity of them. A file that cannot be read gives "Can't read " and its path, and
// false (nothing kept); the caller then leaves the station to be built by hand.
bool ReadCtdLines(const QString& path, int capacity, QStringList& kept, Prompts& prompts);

// The header file's kept lines (at most kHdrLinesMax).
bool ReadHdrLines(const QString& path, QStringList& kept, Prompts& prompts);

// Fills row 0 of the import table from kept lines 1..lastIndex (line 0 is never looked at):
// upload time, NMEA position, UTC text, vessel, cruise, station text, cast, operator and cast
// type. Also sets session.UploadTime and StaInfo[2] line, [3] station, [15] cast type,
// [16] cast. Keys found in no line leave their fields as they were.
void ParseHdrLines(Session& session, const QStringList& lines, int lastIndex,
                   TextTable& importTable);

// The value of a header line after its separator: hdrValueAfter drops the separator and the
// one character after it (a line without one loses its first character; nothing left gives
// the empty text); hdrValueTrimmed takes all after the separator, blanks trimmed.
QString hdrValueAfter(const QString& line, QChar separator);
QString hdrValueTrimmed(const QString& line, QChar separator);

// The station text "093.3 026.7" cut at its first blank into line and station; a text
// without a blank gives the whole text for both.
void splitStationText(const QString& text, QString& line, QString& station);

}  // namespace skev
