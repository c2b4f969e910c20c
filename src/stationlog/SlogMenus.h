#pragma once

namespace skev {

struct Session;

// File menu "Rel&oad Sample Log": the crew picks a file (from DataPath, "*.log"); it becomes
// SlogPath and is read as a saved sample log. No choice does nothing.
void mnuload_Click(Session& s);

// File menu "Load Local Insurance Log": the crew picks a file (from DataPath, "*I.csv"); it
// becomes SlogPath and is read as an insurance log, each line on its bottle's row. No choice
// does nothing.
void mnuLoadILog_Click(Session& s);

}  // namespace skev
