#pragma once
#include "common/TextTable.h"
#include <QString>

namespace skev {

struct Session;

// EventsPath + Cruise4 + "events.csv": the ship's event log.
QString eventsFilePath(const Session& s);

// Cuts a station header line into fields[1..20], dropping every blank. A line that starts
// with a blank or has ",," in its first 9 characters is no header: NoAtDepthEvent becomes
// true and the events file's last "CTD" line is cut instead (line then holds it).
void ParseStationHeader(Session& s, QString& line, TextList& fields);

// The first 15 items of the at-depth record into fields[1..15] (items separated by commas or
// line ends, quotes removed). NoAtDepthEvent becomes false when at least one item was read; a
// missing, unreadable or empty file sets it to true and changes nothing else.
void ReadAtDepthFile(Session& s, const QString& path, TextList& fields);

}  // namespace skev
