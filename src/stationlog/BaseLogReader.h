#pragma once
#include <QString>

namespace skev {

struct Session;

// Empties the station's tables before a station is loaded: LogData (all 41 rows), FlaskList
// and StaInfo.
void ClearStationData(Session& s);

// Reads the current station's base log (LogsPath + Cruise4 + Cast3 + ".log") into LogData and
// StaInfo, the marker count into BottleCount. A missing log is asked about (Retry looks again,
// Cancel switches to hand-made logs: CreateLogMode and OfflineMode set, showCreateLog called);
// while CreateLogMode is set a missing log is passed over silently. Returns BaseLogLoaded.
bool LoadBaseLog(Session& s);

// The values of the current station's base log alone, read into LogData as LoadBaseLog reads
// them: no question, no flag, StaInfo and BottleCount untouched. A missing or unreadable log
// leaves LogData empty and gives false.
bool ReadBaseLogValues(Session& s);

// Reads a base log the crew picked into LogData and StaInfo, the marker count into
// BottleCount. A missing or unreadable file is reported with its path. Returns BaseLogLoaded.
bool LoadBackupLog(Session& s, const QString& path);

}  // namespace skev
