#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// The station's salt file for the salinity laboratory: the line and station, the time of
// writing, the station key with the number of salt samples and the salt case, then one
// fixed-width line per bottle with a salt sample (depth, CTD temperature and salinity).

// DataPath + "salt\\salt" + Cast3, or in the local cruise folder when OfflineMode is set.
QString SaltFilePath(const Session& s);
// Where Cancel in the failure box sends it: ProgramPath + CruiseId + "salt" + Cast3.
QString SaltFallbackPath(const Session& s);

// One grid row's sample line, and the whole file as written at `now`.
QString SaltSampleLine(const Session& s, int row);
QStringList SaltFileLines(const Session& s, const QDateTime& now);

// Writes the file (overwrite with backup, append, or cancel when it exists; Retry/Cancel
// when it cannot be written, Cancel writing to the fallback name) and marks "+Salt File" in
// the save-status cell. Returns true when the file was written.
bool SaveSaltFile(Session& s);

}  // namespace skev
