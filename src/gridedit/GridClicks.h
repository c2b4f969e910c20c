#pragma once
#include <QString>
#include <QVector>

namespace skev {

struct Session;
class SampleLog;

// Mouse presses and clicks on the main grid do most of the sample bookkeeping without typing.
// One rule set, the cell action, runs twice for every left-button gesture: when the button
// goes down (the press) and again when it comes up (the click). A double-click then runs the
// double-click commands (GridDoubleClicks.h); its second press and release run nothing.

// Moves the grid's cursor to the cell the crew pressed: a bottle or initials cell becomes the
// current cell and the selection's end; a column title selects the whole column (current
// cell row 1, selection end row 25). A cell outside the grid changes nothing.
void SelectGridCell(Session& s, int row, int col);

// Returns true while a column title's click has the whole column selected. The click rules act
// then on no cell, and the double-click rules only on what belongs to the title.
bool ColumnSelected(const SampleLog& g);

// The left button goes down on (row, col): the cursor moves there, then the cell action runs
// as the press. A cell outside the grid runs nothing. Afterwards status panel 1 tells a value
// still held for pasting (HeldValue.h).
void SampleLog_MouseDown(Session& s, int row, int col);

// The left button comes up: the cell action runs again, as the click, on the current cell
// (which the press may have moved, e.g. to the source cell of a swap).
void SampleLog_Click(Session& s);

// The right button goes down: with the cursor on a bottle's DIC/pH cell the DIC/pH dialog
// (frmAddDICpH) opens for that cell without blocking the window. The cursor does not move,
// and nothing else happens; the release of the right button runs nothing.
void SampleLog_RightPress(Session& s);

// The cell action itself; press tells the press from the click (they differ only when an
// empty Flask cell is filled). A held value is pasted only into a cell of its own column;
// elsewhere the cell's own rule runs and the value stays held. Exposed for the double-click
// tests and the window.
void SampleLog_CellAction(Session& s, bool press);

// Watches the two grids (texts and colours) across one of the crew's mouse gestures: when it
// changed anything, the log on screen is no longer the saved one (LogSaved = false). The
// program's own loading does not go through here.
class GridEditWatch {
public:
    explicit GridEditWatch(Session& s);
    ~GridEditWatch();
    GridEditWatch(const GridEditWatch&) = delete;
    GridEditWatch& operator=(const GridEditWatch&) = delete;

private:
    QVector<QString> snapshot() const;
    Session& s_;
    QVector<QString> before_;
};

}  // namespace skev
