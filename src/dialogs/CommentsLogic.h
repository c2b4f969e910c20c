#pragma once

namespace skev {

struct Session;

// frmComments: the bottle comment editor. Its opener puts the row's comment into Text1 and
// shows it for that row (Form::showFor).

// The design texts of the dialog's store (kept where already set).
void frmComments_Design(Session& s);

// OK: the text box, every "," made ";", into the comment cell of the bottle the editor was
// opened for, wherever the cursor is now; the dialog hides. Opened for no bottle row, nothing
// changes and the dialog stays open.
void frmComments_OK(Session& s);

// Cancel: hides the dialog, nothing changes.
void frmComments_Cancel(Session& s);

}  // namespace skev
