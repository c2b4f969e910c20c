#pragma once

namespace skev {

struct Session;

// Proc# (Text1(0)) becomes part of every per-station file name, so only a whole number 0-999
// may be taken from it. When it holds anything else, the box goes back to the station's key
// (Cast3) and status panel 1 says "Proc# takes a whole number from 0 to 999". Returns true
// when the box was refused.
bool RefuseNonStationProcBox(Session& s);

}  // namespace skev
