#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// Connects the menus "Save CSVs Only" (mnuCSV) and "Regen All sta.csvs" (mnuRegen).
void WireCsvCommands(SampFormWindow& window, Session& s);

}  // namespace skev
