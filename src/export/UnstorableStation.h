#pragma once
#include <QString>

namespace skev {

struct Session;

// The first of the station's texts that reach its files (the main window's header boxes, then
// its grid cells row by row) that holds a character the files cannot store, named as the crew
// knows it: "\"Expedition\"", "The grid cell in row 3 under \"BtlComments\"". Empty when the
// files can hold them all.
QString FirstUnstorableStationText(Session& s);

}  // namespace skev
