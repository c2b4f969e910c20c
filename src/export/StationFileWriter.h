#pragma once
#include "export/RetryOrWriteLocally.h"

#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// A per-station laboratory file that is replaced (with a backup of the old one) or appended
// to at the crew's choice, and written to a fallback name when its folder cannot be written.
struct StationFileJob {
    QString path;          // where the file goes first
    QString fallbackPath;  // where Cancel in the failure box sends it
    QString backupSuffix;  // added to the old file's name when Yes replaces it
    ReLoginWording wording = ReLoginWording::Plain;  // of the first path's failure box
    QString label;  // "salt file", "O2 box file": the not-saved message names it
    QStringList lines;
};

// The existence question (path + " exists! Do you want to overwrite? Y/N/Cancel (No will
// append)", Yes/No/Cancel, "File(s) Exist!"), the backup (a copy of the old file under the
// backup name), the writing, and the Retry/Cancel handling. A write that fails leaves the file
// as it was (a replaced file is swapped in only when complete, an appended file is cut back,
// the backup copy goes again), so a Retry asks the same question again. A local folder that
// is missing is made. Cancel to the existence question writes nothing.
WriteOutcome WriteStationFile(Session& s, const StationFileJob& job);

}  // namespace skev
