#pragma once

namespace skev {

struct Session;

// File, "Save Chl File Only": the chlorophyll file, its sheet and the configuration rewrite.
void mnuSaveChl_Click(Session& s);

// File, "Save StaCst": the station/cast entry from the CTD's files on the data path.
void mnustacst_Click(Session& s);

}  // namespace skev
