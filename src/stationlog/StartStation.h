#pragma once

namespace skev {

struct Session;

// Start-up, first station step: the cruise's at-depth record (AtDepthFile) into StaInfo.
void ReadStartAtDepth(Session& s);

// Start-up without a saved log: reads the station's base log; when it loaded, enables Save and
// shows it with the default sampling layout, puts each bottle's depth ("0.0") in column 2 and fills the header
// boxes from the base log or the station header.
void LoadStartBaseLog(Session& s);

}  // namespace skev
