#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// The station's oxygen box file for the titration laboratory: six header lines (station key,
// O2 case, draw start and end, date, drawer's initials) and one fixed-width line per bottle
// with an O2 draw temperature.

// DataPath + "O2\\" + Cast3 + "02.box", or in the local cruise folder's O2 folder when
// OfflineMode is set.
QString O2BoxFilePath(const Session& s);
// Where Cancel in the failure box sends it: ProgramPath + CruiseId + "\\O2\\" + CruiseId +
// Cast3 + ".box".
QString O2BoxFallbackPath(const Session& s);

QString O2BoxBottleLine(const Session& s, int row);
QStringList O2BoxFileLines(const Session& s, const QDateTime& now);

// Writes the file (overwrite with backup, append, or cancel when it exists; Retry/Cancel
// when it cannot be written, Cancel writing to the fallback name), marks "+.Box" in the
// save-status cell and leaves the grid's current cell there. Returns true when the file was
// written.
bool SaveO2BoxFile(Session& s);

}  // namespace skev
