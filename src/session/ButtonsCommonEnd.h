#pragma once

namespace skev {

struct Session;

// What every station button does last: Back is offered above station 1, and unless the station
// is being built by hand the cursor goes to the first bottle's MrkS cell.
void ButtonsCommonEnd(Session& s);

}  // namespace skev
