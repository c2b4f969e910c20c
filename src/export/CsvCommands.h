#pragma once

namespace skev {

struct Session;

// What the window does while the regenerate-all loop runs. The loop tells it how many saved
// logs it is going to meet, which of them is in hand, and when a status text was set that the
// crew should see now; the window shows the progress, keeps itself painted and takes no input
// until the loop has finished.
class RegenProgress {
public:
    virtual ~RegenProgress() = default;
    virtual void started(int stations) = 0;
    virtual void station(int number, int stations) = 0;  // number 1 .. stations
    virtual void statusSet() = 0;
    virtual void finished() = 0;
};

// Utils, "Regen All sta.csvs": for stations 1 to 100 in order, each that has a saved sample
// log is loaded, shown for five seconds (Session::wait) and exported to the station csv and
// the casts list, with that export's questions. The temperatures and salinities come from the
// station's own base log, read afresh, as at its save; a station without one keeps the grid's
// values, and status panel 1 then tells how many stations that was. The last station loaded
// stays on screen. Returns how many stations were exported.
int RegenStationCsvs(Session& s, RegenProgress* progress = nullptr);

// "Save CSVs Only" (Ctrl+C): the station csv and casts list on the data path, whatever
// OfflineMode says. Returns true when both were written.
bool mnuCSV_Click(Session& s);

}  // namespace skev
