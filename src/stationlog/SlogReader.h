#pragma once
#include "common/TextTable.h"
#include <QString>

namespace skev {

struct Session;

// The saved sample log of a station: LogsPath + CruiseId + Cast3 + "slog.csv".
QString StationSlogPath(const Session& s);

// The older logs folder that "Load O2s" merges from: LogsPath with its trailing "LOGS\"
// replaced by "SLOGS\" (only that one, so a data path that itself holds a "LOGS" folder name
// keeps it), and the station's older saved log in it.
QString OldSlogFolder(const Session& s);
QString OldSlogPath(const Session& s);

// Empties both grids for the next station: main columns 0-17 and partner columns 0-12 of
// rows 1-25; main back colours plain, even rows light grey while "Row Highlights" is checked.
// The cursor goes to the status cell (25, 17) and status panel 1 asks to check the header.
void ClearGrids(Session& s);

// The current station's own saved log (StationSlogPath); when it is missing the crew is told
// and may pick another file. Always read as a plain saved log, whatever the last menu load was.
// Returns false when nothing was loaded.
bool LoadStationSlog(Session& s);

// Start-up: reads SlogPath (the saved log of Proc# or of the station before it) the same way.
bool LoadStartSlog(Session& s);

// A file a menu command chose, read in the current LoadMode; "Log file ... not found!" when
// it is missing.
bool LoadSlogFile(Session& s, const QString& path);

// Reads the file into table and shows it (or, in "MERGELOGS" mode, merges it into the station
// on screen). A saved log is read in blocks of 27 lines, the last block winning; an insurance
// log ("ILOG") puts its header and titles lines into rows 0 and 1 and each later line into the
// row of its bottle (field 0, 1-24), a later line replacing an earlier one. Only a saved log
// counts as saved: LogSaved is true after a plain read and false after an insurance-log read
// or a merge, so the next station change asks to save. Every load other than a merge starts
// the station afresh (grids, LogData, StaInfo, the O2 draw times). A file that cannot be read
// gives "Cant find " + path and changes nothing. Returns false when nothing was read.
bool ReadSlogFile(Session& s, TextTable& table, const QString& path);

// Shows a read saved log (rows 0-26 of table as the file's lines) in the two grids and the
// header; the older layout without the DIC/pH column is recognised by "Nisk" in field 17 of
// the titles line. Proc#, ProcNum and Cast3 are made to agree: a header Proc# that is a
// station number (whole number 0-999) becomes the station key; any other leaves the key as it
// was and the Proc# box shows it.
void ShowSampleLog(Session& s, TextTable& table);

// "Load O2s": merges the older copy of the station's saved log (OldSlogPath) when it exists.
// Returns false when there is none or it could not be read.
bool LoadOldStationSlog(Session& s);

}  // namespace skev
