#pragma once

namespace skev {

struct Session;

// The main window's caption and the partner form's, from the Line and Sta boxes.
void SetStationCaptions(Session& s);

// The same captions from the station header of a base log just read (cruise, line, station).
void SetCaptionsFromStationHeader(Session& s);

}  // namespace skev
