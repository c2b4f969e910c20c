/*
 * Empties both oxygen draw times, the start and the end.
 */
#include "session/StationStamps.h"

#include "session/Session.h"

namespace skev {

void ClearStationStamps(Session& s)
{
    s.O2DrawStart.clear();
    s.O2DrawEnd.clear();
}

}  // namespace skev
