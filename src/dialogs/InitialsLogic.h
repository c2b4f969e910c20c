#pragma once

namespace skev {

struct Session;

// frmInitials: the drawers' initials into a cell of the initials row. The captions of its
// check boxes come from the initials list at start-up.

// The design texts of the dialog's store (kept where already set).
void frmInitials_Design(Session& s);

// OK: the captions of the checked boxes Check1(0)..Check1(19), joined by ";" in box order,
// into the initials-row cell the dialog was opened for and into the grid's tool tip; initials
// still held from that row are dropped; the boxes are unchecked and the dialog hides. Opened
// for no cell of the initials row, nothing changes and the dialog stays open.
void frmInitials_OK(Session& s);

// CANCEL: hides the dialog; the checks stay. Initials a Prodo-cell double-click took out of
// the initials row go back where they were.
void frmInitials_Cancel(Session& s);

}  // namespace skev
