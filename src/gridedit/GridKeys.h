#pragma once

namespace skev {

struct Session;

// Character codes the grid's key handler acts on besides the printable 32-127.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;

// The grid has no cell editor: a printable key is appended to the current cell (a comma
// becomes ";" with a message), Backspace removes the last character, and Enter ends the
// entry of the cell: renumbers a Salt/Nuts/Chl column from row 1 on request, puts the decimal
// point into an O2 draw temperature (asking when it is out of range), writes the bottle's
// insurance line and moves to the O2 T cell of the next bottle in the entry order
// (O2TripOrder). Keys in the O2 T column stamp O2DrawStart and O2DrawEnd. Every key makes
// the log on screen unsaved.
void SampleLog_KeyPress(Session& s, int keyAscii);

// The window sees every key first (key is a Qt::Key): it remembers the DIC/pH number being
// typed in LastDicNum, and runs the function keys: F3 asks to reload the station's insurance
// log, F12 switches the 12-bottle sampling mode. F1 and F2 are left to their menu commands.
// Returns true when the key was one of the window's commands and goes no further.
bool Form_KeyDown(Session& s, int key);

// Utils menu "12Btl Sampling": switches its check mark; the configuration is not changed.
void mnuBtl12_Click(Session& s);

}  // namespace skev
