#pragma once

class QWidget;

namespace skev {

struct Session;

// Builds the dialogs the grid opens (frmBottleOpt, frmAddDICpH, frmComments, frmInitials,
// frmChangeCols), each a child window of the main window that shows and hides with its store.
void WireDialogs(QWidget& mainWindow, Session& s);

}  // namespace skev
