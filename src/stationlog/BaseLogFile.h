#pragma once
#include <QString>

namespace skev {

struct Session;

// LogsPath + Cruise4 + Cast3 + ".Log": the station's base log as the import writes it.
QString baseLogPath(const Session& s);
// The same name as the readers open it (".log"); names are matched without regard to case.
QString baseLogReadPath(const Session& s);

// The 18-field station header line of a new base log, from Cruise4 and StaInfo.
QString baseLogHeaderLine(const Session& s);

// The data lines of ImportTable rows 0..24: fields 1..24 joined by ",", rows that begin with
// ",,,,," (no mark there) left out.
QStringList baseLogDataLines(const Session& s);

// Writes the base log at baseLogPath: a new file gets the header line and the data lines; an
// existing one is replaced (Yes) or extended (No) after the overwrite question, without a
// header line. Returns false, after a message naming the path, when the file cannot be
// written; the caller then leaves the station to be built by hand.
bool WriteBaseLogFile(Session& s);

}  // namespace skev
