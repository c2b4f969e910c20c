#pragma once
#include "common/TextTable.h"
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// Panel 1 while the chlorophyll file, its sheet and the configuration are being written.
inline const QString kSavingChlStatus = QStringLiteral("Saving Chl Base file...");

// The station's chlorophyll file for the fluorometer laboratory, under the header its settings
// file gives, then the chlorophyll sheet and the configuration rewrite (vial counter included).
// Asks before replacing the file (No appends, Cancel writes nothing at all); a failing path
// offers Retry or Cancel, and Cancel writes the file into the program folder. Returns what was
// not written, by the names of the save's last status ("Chl file", "SKEV.cfg"); empty when
// everything was. s.ChlSheet tells afterwards what became of this call's sheet (NotRun when
// none was tried).
QStringList SaveChlFile(Session& s);

// The per-bottle filtration volumes of ProgramPath + "chlfiltvol.txt" into volumes[1..24]: the
// n-th non-blank line, trimmed, right-aligned to three with blanks. found goes false before
// reading and true with the first value stored; a missing file is reported and leaves it.
void ReadChlVolumes(Session& s, TextList& volumes, bool& found);

// The chlorophyll settings (lines 1..10 at their own indexes): chl.cfg of the data folder's
// Chl folder as read, the defaults where the file is missing or ends early.
TextList ReadChlSettings(Session& s);

// Where the file goes: the data folder's Chl folder, or (offline) the program folder's cruise
// Chl folder; the fallback after a Cancel is ProgramPath + CruiseId + "CHL" + Cast3.
QString ChlFilePath(const Session& s);
QString ChlFallbackPath(const Session& s);

// A grid row carries a chlorophyll sample when its Chl cell is not empty.
bool HasChlSample(const Session& s, int row);

// The file's lines for the grid as it stands: five header lines, then one per sample.
QStringList ChlFileLines(const Session& s, const TextList& settings, const TextList& volumes,
                         bool volumesFound);

}  // namespace skev
