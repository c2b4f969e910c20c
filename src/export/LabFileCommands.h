#pragma once

namespace skev {

struct Session;

// File, "Save Salt Only": the station's salt file alone.
void mnuSalt_Click(Session& s);

// File, "Save O2 Box File Only": the station's oxygen box file alone.
void mnuSaveO2_Click(Session& s);

}  // namespace skev
