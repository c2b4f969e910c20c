#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// Connects the File menu's mnuSalt ("Save Salt Only") and mnuSaveO2 ("Save O2 Box File Only").
void WireLabFileCommands(SampFormWindow& window, Session& s);

}  // namespace skev
