#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// Connects the File menu's print, backup-log and configuration items, Help ("Html", F1, "About"),
// "Display Sta List" and "Create Log" to their commands, makes the station list and the
// configuration editor windows, and gives the session the window's printout and restart.
void WireMenuCommands(SampFormWindow& window, Session& s);

}  // namespace skev
