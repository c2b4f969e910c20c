#pragma once

namespace skev {

struct Session;

// Utils, "Regen All sta.csvs": for stations 1 to 100 in order, each that has a saved sample
// log is loaded, shown for five seconds (Session::wait) and exported to the station csv and
// the casts list, with that export's questions. The last station loaded stays on screen.
// Returns how many stations were exported.
int RegenStationCsvs(Session& s);

// "Save CSVs Only" (Ctrl+C): the station csv and casts list on the data path, whatever
// OfflineMode says. True when both were written.
bool mnuCSV_Click(Session& s);

// "Regen All sta.csvs" (Ctrl+F5): asks first; Yes regenerates. Returns the stations exported.
int mnuRegen_Click(Session& s);

}  // namespace skev
