#pragma once
#include "session/Config.h"
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// frmEditCfg, the configuration editor: boxes Text1(1)..Text1(23) of s.frmEditCfg.controls hold
// the 23 lines of C:\SKEV\SKEV.cfg, Command1(0) "Update/Save" and Command1(1) "Close Window".

inline constexpr int kCfgLines = kConfigLineCount;

// The label shown beside each box, 1..23 (index 0 is empty).
const QStringList& EditCfgLabels();

// Form_Load: the design texts and hints, then the file's lines (read into Holdcfg as well; the
// last DIC/pH number, line 19, keeps the program's when that is higher).
void EditCfg_FormLoad(Session& s);

// Command1_Click: 0 writes the boxes to the file, makes them the program's configuration lines
// and offers the restart; 1 closes the editor. Update/Save refuses, with a message naming the
// box and nothing written: an empty box, a character outside Latin-1, a Study that holds a path
// (\ / : ..) or a comma, and a last DIC/pH number below the one the program handed out (the box
// then shows that one).
void EditCfg_Command1_Click(Session& s, int index);

// Update/Save clicked straight from the Study box after typing in it: the new-cruise question
// that leaving the box asks comes first; Yes sets the cruise up and No keeps the boxes, then the
// save goes on; Cancel writes nothing and says so. A Study that Update/Save would refuse is
// refused before the question.
void EditCfg_UpdateSaveLeavingStudy(Session& s);

// A key typed into a box; in the Study box (2) it marks a new cruise number.
void EditCfg_Text1_KeyPress(Session& s, int index);

// Leaving a box; leaving the Study box after typing in it offers the new-cruise set-up. A Study
// that holds a path or a comma is refused instead, naming the box: no box changes.
void EditCfg_Text1_LostFocus(Session& s, int index);

// The new cruise's data path from the old one, by character positions: the year folder "20YY"
// (YY the cruise's first two digits) and the cruise folder at its end.
QString NewCruiseDataPath(const QString& oldPath, const QString& cruise4);

}  // namespace skev
