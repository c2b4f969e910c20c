#pragma once
#include <QString>

namespace skev {

struct Session;

// A value a double-click picked up (GridClip: a flask, a Prodo mark or the initials row's
// Prodo initials) waits for the next click on a cell of its own column, bottle values in a
// bottle row and the initials in the initials row. A click anywhere else does that cell's own
// action and the value stays held. While it waits, status panel 3, which nothing else writes,
// says what is held and from which cell, so nothing is pasted that the crew cannot see; panel 1
// says it too until another message takes its place.
inline constexpr int kHeldValuePanel = 3;

// Picks up the cell: its text becomes the held value (empty: nothing is held) and the cell is
// emptied.
void HoldCellValue(Session& s, int row, int col);

// Returns true when a value is held and (row, col) is a cell it may be pasted into.
bool HeldValueFits(const Session& s, int row, int col);

// The held value is used up (or given up): nothing is held any more.
void DropHeldValue(Session& s);

// Bottle rows from..to moved down one row with their flasks (a bottle was inserted): a flask
// held from one of them now comes from the row below, where its bottle is.
void MoveHeldFlaskDown(Session& s, int from, int to);

// Initials held from the initials row go back into their cell when it is still empty, and
// are no longer held: they have no other place to go.
void ReturnHeldInitials(Session& s);

// Whatever is held goes back into the cell it came from when that cell is still empty (a
// Prodo value with its productivity marks, as a paste gives them), and nothing is held any
// more. A station change calls this first, so a value never lands in another station's log.
void ReturnHeldValue(Session& s);

// A Prodo value put into an empty Prodo cell of a bottle row: the cell is marked as the
// productivity bottle, the comment names it, and the partner grid's Prodo cell gets "X".
void PutProdoValue(Session& s, int row, const QString& value);

// What the status panels say while a value is held, e.g.
// "Holding 605 from Flask, bottle 5 - click a Flask cell to paste"; empty when nothing is.
QString HeldValueStatus(const Session& s);

// Puts HeldValueStatus into status panel 3 and panel 1; once nothing is held, panel 3 is
// emptied and a held-value text still in panel 1 is cleared (any other message stays).
void ShowHeldValue(Session& s);

}  // namespace skev
