#pragma once
#include <QString>

namespace skev {

struct Session;

// The first of the station's texts that reach its files (the main window's header boxes, then
// its grid cells row by row) that holds a character the files cannot store, named as the crew
// knows it: "\"Expedition\"", "The grid cell in row 3 under \"BtlComments\"". Empty when the
// files can hold them all.
QString FirstUnstorableStationText(Session& s);

// Before a command writes the station's files: a text they cannot store is told (title "Save
// failed"), naming where it is, followed by `outcome` ("The save was stopped; Log NOT saved.").
// Returns true when the command must write nothing.
bool RefuseUnstorableStation(Session& s, const QString& outcome);

// The one-file saves ("Save Salt Only", "Save O2 Box File Only", "Save CSVs Only", "Save Chl
// File Only", "Save StaCst") write under the station's key and with its texts: a Proc# box
// that names no station, or a text the files cannot store, is refused first and nothing is
// written. Returns true when refused.
bool RefuseOneFileSave(Session& s);

}  // namespace skev
