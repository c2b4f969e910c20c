#pragma once

namespace skev {
struct Session;
}

namespace skev::test {

// Station 007 of cruise 2611 on a laid-out grid with bottle numbers 101-124 in the Sample
// column, "Init." in its place, and the log saved (so a test sees every edit unsave it).
void prepareGridStation(Session& s);

}  // namespace skev::test
