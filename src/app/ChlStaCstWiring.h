#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// Connects the File menu's mnuSaveChl ("Save Chl File Only") and mnustacst ("Save StaCst").
void WireChlStaCstCommands(SampFormWindow& window, Session& s);

}  // namespace skev
