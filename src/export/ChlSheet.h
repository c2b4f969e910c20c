#pragma once
#include "common/TextTable.h"
#include "session/ChlSheetOutcome.h"
#include <QString>

namespace skev {

struct Session;

// The template of the laboratory's chlorophyll form.
inline const QString kChlFormTemplate = QStringLiteral("C:\\SKEV\\ChlFormMaster.xls");

// Where the station's sheet is saved: the data folder's Chl folder (offline: the program
// folder's cruise Chl folder), Cruise4 + "ChlForm" + Cast3 + ".xls".
QString ChlFormPathFor(const Session& s);

// Fills the chlorophyll sheet from the template through s.spreadsheet (LibreOffice when none
// is set): the station header, one row per sample with its vial number and volume; prints it
// (not offline) and saves it as ChlFormPath. Advances the vial counter (configuration line 21,
// in memory) whether or not the sheet could be made, since the vials are numbered either way.
// volumes is the volume list; the sheet reads it again with ReadChlVolumes, and a zero entry
// of a sample row becomes "138".
// The outcome is kept in s.ChlSheet: made, or not made with the reason, and a failed print.
// Panel 1 tells a failed print, and a sheet not made with its reason; an office that hung is
// told in a message box as well.
const ChlSheetOutcome& MakeChlSheet(Session& s, TextList& volumes);

}  // namespace skev
