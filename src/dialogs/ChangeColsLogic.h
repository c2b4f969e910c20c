#pragma once

namespace skev {

struct Session;

// frmChangeCols as the crew meets it; the filling of the Flask column is the first-flask logic.

// The design texts of the dialog's store (kept where already set, so a caption set by its
// opener stays).
void frmChangeCols_Design(Session& s);

// OK clicked: the Flask column filled from the chosen flask, the log made unsaved, the dialog
// hidden.
void frmChangeCols_OkClicked(Session& s);

// CANCEL clicked: the dialog hidden, nothing changes.
void frmChangeCols_CancelClicked(Session& s);

}  // namespace skev
