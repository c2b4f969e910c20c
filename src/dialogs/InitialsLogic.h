#pragma once

namespace skev {

struct Session;

// frmInitials: the drawers' initials into a cell of the initials row. The captions of its
// check boxes come from the initials list at start-up.

// The design texts of the dialog's store (kept where already set).
void frmInitials_Design(Session& s);

// OK: the captions of the checked boxes Check1(0)..Check1(19), joined by ";" in box order,
// into the grid's current cell and its tool tip; the boxes are unchecked and the dialog hides.
// While the current row is not the initials row nothing changes and the dialog stays open.
void frmInitials_OK(Session& s);

// CANCEL: hides the dialog; nothing changes and the checks stay.
void frmInitials_Cancel(Session& s);

}  // namespace skev
