#pragma once

namespace skev {

// The points a save passes, in order, at which tests look at the files on disk: what a crash
// at that moment would leave.
enum class SaveStep {
    SampleLogOpen,        // the saved sample log is open, its old content still in place
    BottleExportsOpen,    // the bottle and sample-id exports are open too
    PdaExportOpen,        // the PDA export is open too
    FilesWritten,         // all four written and closed, SKEV.cfg rewritten
    LaboratoryFilesDone,  // the laboratory files written, or left out by a form-only save
};

}  // namespace skev
