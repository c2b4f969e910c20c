#pragma once

namespace skev {

struct Session;

// The station header's buttons, boxes and combo boxes. Each handler does what the crew's
// click or key asks of the station on screen; loading and saving are the subsystems'.
void Command1_Click(Session& s, int index);   // 0 Back, 1 NEXT/LOAD, 2 Save, 3 Load O2s
void Combo1_Click(Session& s, int index);
void Text1_Enter(Session& s, int index);      // Enter pressed in a header box
void Text1_LostFocus(Session& s, int index);

}  // namespace skev
