#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// Connects the Save button (Command1(2)) and the File menu's mnuSave, mnuSaveOnlyForm and
// mnuExit to the save commands. Exit closes the window when the program is to end.
void WireSaveCommands(SampFormWindow& window, Session& s);

}  // namespace skev
