#pragma once
#include <QString>

namespace skev {

struct Session;

// The reference station table: ProgramPath + configuration line 23 (default
// "StationList113.csv"), a header line and then one station a line (Line, Sta, DLat, DLon,
// StaType, BotD). Read once at start-up into StaTable and into the grid msfStalst of frmStaList,
// which stays hidden until "Display Sta List".

// frmStaList's load: empties the table and grid, then reads the file. A missing file leaves
// them empty, without a message. A line of more than 7 fields or more than 115 stations ends
// the reading: the rows read stay in StaTable and the grid stays empty.
void LoadStaList(Session& s);

// The station list file of the configuration.
QString StationListFile(Session& s);

// "Exit" and "&Close Form": the window is hidden; the table stays loaded.
void StaList_Close(Session& s);

}  // namespace skev
