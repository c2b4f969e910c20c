#pragma once

namespace skev {

struct Session;

// The dialogs the grid opens without blocking the window (sampling scheme, DIC/pH, comment,
// initials, first flask): each one that is open is closed as its Cancel would close it, so
// none of them can write into the next station's log at a later OK.
void CancelCellDialogs(Session& s);

}  // namespace skev
