#pragma once

namespace skev {

struct Session;

// The main window's controls as designed, before start-up fills them: button captions and
// tooltips, the menu items' check marks and which items are hidden.
void SetSampFormDesign(Session& s);

}  // namespace skev
