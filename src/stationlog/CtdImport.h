#pragma once
#include <QString>

// Building a station's base log from the files the CTD acquisition system leaves for the cast
// (header, marker and navigation files in the data path's CTD folder) and the cruise's
// at-depth event file; the new log is read back and shown unless the station is already being
// built by hand.
namespace skev {

struct Session;

// The LOAD import of the current station: at-depth event or navigation fix, start of cast,
// the base log written into the LOGS folder, then (with CreateLogMode false on entry) read
// back into LogData and StaInfo, Save enabled and the log shown. CreateLogMode is true
// afterwards in every case. EventsPath becomes DataPath + "events\\" for good.
//
// A CTD or event file that is there but cannot be read, or a base log that cannot be
// written, is reported with its path; no base log is left behind and the station is left to
// be built by hand (CreateLogMode true).
void BuildBaseLog(Session& session);

// Writes the base log LogsPath + Cruise4 + Cast3 + ".Log" from the cast's marker and header
// files (base + ".MRK" / ".HDR", else the backups base + "B.MRK" / "B.HDR"), with the
// overwrite question when it exists. ImportTable is cleared first and filled from the files;
// StaInfo 2, 3, 15 and 16 come from the header file; LogsPath becomes DataPath + "LOGS\\".
// Without a marker file: the status text "Use Create Log menu option to manually create a
// sample log." and CreateLogMode true. Without a header file: the same text, CreateLogMode
// unchanged. A read or write failure: reported, CreateLogMode true. Returns true when the
// base log was written.
bool WriteBaseLog(Session& session, const QString& base);

// Sets EventsPath to DataPath + "events\\". When the cruise's at-depth event file
// (EventsPath + Cruise4 + "CTDATDEPTH.csv") exists, line receives its first line and
// NoAtDepthEvent becomes false; otherwise the cast's navigation file (base + ".nav") is read
// when it is there. Returns false, after "Can't read " and the path, when a file that is there
// cannot be read.
bool ReadAtDepthEvent(Session& session, QString& line);

}  // namespace skev
