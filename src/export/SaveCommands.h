#pragma once
#include "export/SaveStation.h"

namespace skev {

struct Session;

// The commands that save the station, without widgets; the main window connects them.

// File, "&Save+Print Everything" (Ctrl+S): always asks before saving.
SaveResult mnuSave_Click(Session& s);

// File, "Save Form (SLog) Only": the sample log and exports only. On a saved log it asks
// "Do you want to save this form? Y/N"; Yes copies the saved log under a name with the date
// and time, and the save writes it anew without asking; a save that does not complete removes
// the copy again.
SaveResult mnuSaveOnlyForm_Click(Session& s);

// The Save button (Command1(2)): the save, then the buttons' common end (Back enabled from
// station 2 on, cursor to row 1, column 4 unless a log is being made by hand).
SaveResult SaveButton_Click(Session& s);

// F2 in the main window.
SaveResult SaveOnF2(Session& s);

// The question before another station replaces the one on screen (the commands ask it through
// the station-leaving gate): when its log is not saved, "Save this log before changing?
// Y/N/Cancel"; Yes saves it. Returns false when the station must stay on screen: the crew
// cancelled, or the save did not complete.
bool SaveBeforeChanging(Session& s);

}  // namespace skev
