#pragma once
#include <QString>
#include <QStringList>

namespace skev {

struct Session;

// frmEditCfg, the configuration editor: boxes Text1(1)..Text1(23) of s.frmEditCfg.controls hold
// the 23 lines of C:\SKEV\SKEV.cfg, Command1(0) "Update/Save" and Command1(1) "Close Window".

inline constexpr int kCfgLines = 23;

// The label shown beside each box, 1..23 (index 0 is empty).
const QStringList& EditCfgLabels();

// Form_Load: the design texts and hints, then the file's lines (read into Holdcfg as well).
void EditCfg_FormLoad(Session& s);

// Command1_Click: 0 writes the boxes to the file and offers the restart, 1 closes the editor.
void EditCfg_Command1_Click(Session& s, int index);

// A key typed into a box; in the Study box (2) it marks a new cruise number.
void EditCfg_Text1_KeyPress(Session& s, int index);

// Leaving a box; leaving the Study box after typing in it offers the new-cruise set-up.
void EditCfg_Text1_LostFocus(Session& s, int index);

// The new cruise's data path from the old one, by character positions: the year folder "20YY"
// (YY the cruise's first two digits) and the cruise folder at its end.
QString NewCruiseDataPath(const QString& oldPath, const QString& cruise4);

}  // namespace skev
