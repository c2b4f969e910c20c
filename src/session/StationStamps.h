#pragma once

namespace skev {

struct Session;

// The oxygen draw times belong to the station: every station load clears them.
void ClearStationStamps(Session& s);

}  // namespace skev
