#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// The hand-made log dialog and its data path picker: the missing-base-log question's Cancel
// opens the dialog, the dialog's load step runs whenever it is shown, and the main window
// hides while the dialog is up (the dialog's store says so).
void WireManualLog(SampFormWindow& window, Session& s);

}  // namespace skev
