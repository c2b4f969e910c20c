#pragma once

namespace skev {

struct Session;

// frmAddDICpH: one or two DIC or pH bottle numbers into the DIC/pH cell of the bottle it was
// opened for (Form::showFor), and the bottle's comment marked.

// The load step: the last bottle number used (LastDicNum, else configuration line 19), one
// sample, and the next bottle number offered, passing over numbers the station's bottles hold
// already (none offered after a number the counter cannot count on from, DicNumbers.h). Runs
// at every showing, so the numbers offered always follow the last one used.
void frmAddDICpH_Load(Session& s);

// A text box clicked: remembers the last-bottle text, so a change to it can be seen.
void frmAddDICpH_TextClick(Session& s);

// A text box left: when the last bottle number or the number of samples changed, the offered
// bottle numbers are worked out again (one or two samples only).
void frmAddDICpH_TextLostFocus(Session& s);

// DIC or pH chosen: the labels name the kind of bottle.
void frmAddDICpH_OptionClick(Session& s, int index);

// OK: the bottle number(s) into the DIC/pH cell of the bottle the dialog was opened for,
// wherever the cursor is now; configuration line 19 and LastDicNum to the last of them, "DIC",
// "DICx2", "PH" or "PHx2" after that bottle's comment, the cursor on the comment; then the
// dialog hides. A number another bottle holds by now (the offer went stale) is replaced by the
// next free one and the crew is told ("DIC/pH bottle 41 is on bottle 6 already: bottle 4 gets
// 42"); with no free one left nothing is written and the dialog stays open. Opened for no
// bottle row, nothing changes and the dialog stays open.
void frmAddDICpH_OK(Session& s);

// Cancel: hides the dialog, nothing changes.
void frmAddDICpH_Cancel(Session& s);

}  // namespace skev
