#pragma once

namespace skev {

struct Session;

// Tells each form's control store the names its design gives its controls (FormControls::
// declare), so a debug build catches a change to a control no form has.
void DeclareFormDesigns(Session& s);

}  // namespace skev
