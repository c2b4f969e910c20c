#pragma once

namespace skev {

struct Session;

// The question a command asks about an unsaved station before it replaces it.
enum class LeaveQuestion {
    SaveBeforeChanging,  // "Save this log before changing? Y/N/Cancel"; Yes saves
    SaveStation,         // the save's own question: NEXT and Exit save an unsaved log
};

// The one way off the station on screen, taken by every command that replaces it, before the
// command changes the data path, the station key or the grids. Every dialog opened from the
// grid is closed as its Cancel would close it, a held value goes back to the cell it came
// from, and an unsaved log with anything in it is offered its save, with the station's own
// data path and keys. Returns false when the station must stay: the crew cancelled, or the
// save did not complete.
bool LeaveStation(Session& s, LeaveQuestion question);

// File, "E&xit" (Ctrl+X), the window's close and the end of the desktop session: "Quit? Y/N";
// Yes leaves the station by saving it. Returns true when the program should end: the crew said
// Yes and the save completed or was declined.
bool mnuExit_Click(Session& s);

}  // namespace skev
