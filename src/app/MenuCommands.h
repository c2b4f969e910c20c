#pragma once
#include <QString>

namespace skev {

struct Session;
class RegenProgress;

// The menu commands of the main window that have no save or load of their own to wait for;
// no widgets: the window connects them.

// File, "&Print Portrait" (Ctrl+P) and "Print &Landscape" (Ctrl+L): an image of the main
// window in colour. A printer error is told.
void mnuPrint_Click(Session& s);
void mnuLandscape_Click(Session& s);

// The save sequence's printout: portrait, colour; any printer error is passed over.
void PrintSampleLog(Session& s);

// Help, "Html" and F1: the browser help page. A missing page is told.
void mnuhtml_Click(Session& s);

// File menu "Rel&oad Sample Log": the crew picks a file (from DataPath, "*.log"); the station on
// screen is left (LeaveStation), then the file becomes SlogPath and is read as a saved sample
// log. No choice, Cancel, or a file that cannot be read changes nothing.
void mnuload_Click(Session& s);

// File menu "Load Local Insurance Log": as "Rel&oad Sample Log" for a file from DataPath,
// "*I.csv", read as an insurance log, each line on its bottle's row.
void mnuLoadILog_Click(Session& s);

// File, "Lo&ad CTDBackup Log": the crew picks a base log (from LogsPath, "*.log"). A name without
// the station's three digits before ".log" is refused. An unsaved station on screen is offered
// its save first (LeaveStation); then the grids and station data are cleared, the log is read and shown as
// the station's log with the default sampling, unsaved, and its station key goes into Proc#.
// No choice, Cancel, or a log that cannot be read changes nothing.
void mnuLoadBackup_Click(Session& s);

// The station key a base log's name carries: the three characters before ".log" (any case) in
// its file name, when they are digits; empty otherwise.
QString stationKeyOfLog(const QString& path);

// "Regen All sta.csvs" (Ctrl+F5): asks first; Yes leaves the station on screen (LeaveStation),
// then regenerates. Returns the stations exported.
int mnuRegen_Click(Session& s, RegenProgress* progress = nullptr);

// "Create Log": a log by hand; the hand-made log form is shown.
void createlog_Click(Session& s);

// "Display Sta List": the station table window (read at start-up) is shown.
void mnuDisplay_Click(Session& s);

// File, "Edit SKEV.cfg": the configuration editor is loaded (when it is not) and shown, without
// waiting for it.
void mnuEditCfg_Click(Session& s);

// The configuration editor's restart: the station on screen is left (LeaveStation), then the
// main window is loaded anew as at program start (its design state, the configuration, lists,
// grid and station, then the station table), on the same window. The partner columns are
// unloaded first so that they are loaded afresh. Returns false when the station stays (the
// crew cancelled, or its save did not complete): nothing is restarted.
bool RestartMainWindow(Session& s);

}  // namespace skev
