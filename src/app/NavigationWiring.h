#pragma once

namespace skev {

struct Session;
class SampFormWindow;

// Connects the station header's buttons, combo boxes and the Proc# and Leg boxes to their
// handlers; whatever the crew types into the header makes the log unsaved.
void WireNavigation(SampFormWindow& window, Session& s);

}  // namespace skev
