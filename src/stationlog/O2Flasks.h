#pragma once
#include <QString>

namespace skev {

struct Session;

// The flask case file a case text names ("1A", "01a" -> "O2Case01A.txt", "3 cont'd" and "03"
// -> "O2Case03.txt"); the empty text for a case outside the table. Letter case counts.
QString O2CaseFileName(const QString& caseText);

// Puts the flasks of the O2 case into the Flask column: a whole case bottle by bottle, a half
// case (A or B) by depth through the cast type's depth template, a continued case by letting
// the crew pick its first flask in frmChangeCols. Does nothing until the crew has picked a case
// since start-up (O2CaseChosen). A case file that is missing, or a case text that names no
// file, is reported ("Flask file ... not found.") and the column is left as it was.
void AssignO2Flasks(Session& s, const QString& caseText);

// The half case by depth: up to twelve bottles row by row, a longer cast through
// Type1.txt..Type3.txt (by the Type box), each flask to the bottle at its template depth.
void AssignFlasksByType(Session& s);

}  // namespace skev
