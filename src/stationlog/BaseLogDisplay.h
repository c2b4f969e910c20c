#pragma once

namespace skev {

struct Session;

// Shows the base log just read (LogData, StaInfo, the marker count) as a new station's sample
// log on the cleared grids: the cast type, the default sampling (flasks, salts, nutrients,
// chlorophyll, phytoplankton, productivity marks) in 24- or 12-bottle mode or for an ancillary
// cast, bottle numbers, depths, CTD temperature and salinity, the header boxes of the main and
// the partner form, and last the DIC/pH plan. count is the marker count; more than 24 is told
// and becomes 24. Sets NBottles; 12-bottle salts advance SaltCounter.
void ShowBaseLog(Session& s, int& count);

// Only the partner grid's depth column ("0.0") from the base log; sets NBottles.
void ShowNivoDepths(Session& s, int& count);

}  // namespace skev
