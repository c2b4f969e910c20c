#pragma once
#include <QString>

namespace skev {

struct Session;

// A double-click on the main grid is the command gesture. It runs after the press and click
// of the gesture's first press (GridClicks.h); the first of these that fits the cell, in this
// order, runs and ends it:
//  - Flask title or initials-row Flask cell: the Flask column is written back to the O2
//    case's flask file (on request; the old file is kept under a dated name).
//  - DIC/pH cell of a bottle: the next DIC/pH bottle number that no bottle of the station
//    holds, or (on request) the cell cleared or a second sample added; the comment says
//    ";DIC" or ";2xDIC". A counter past the numbers it counts (DicNumbers.h) hands out none
//    and says so.
//  - Niskin or Sample of a bottle: the sampling scheme dialog (frmBottleOpt).
//  - Flask or Prodo cell: picked up for the next paste into its own column (HeldValue.h),
//    after a value still held went back to its own cell; a Prodo bottle is unmarked (or an
//    empty cell marked); the initials row's Prodo cell opens the initials dialog, whose CANCEL
//    puts the initials back.
//  - Phyto of a bottle: cleared.
//  - O2 T: on request, the draw temperatures are entered deep to shallow (from bottle 1) or
//    back shallow to deep (from a later bottle).
//  - Initials row from the O2 T column on: the initials dialog (frmInitials).
//  - Comment of a bottle: the comment editor (frmComments) with the row's comment.
//  - Salt of a bottle in 12-bottle sampling: the next salt number.
//  - Any other bottle cell before the comment: cleared.
// A column title's double-click acts on no bottle. The dialogs open without blocking the
// window; their own OK writes into the cell or row they were opened for.
void SampleLog_DblClick(Session& s);

// The Flask write-back on its own: asks, then rewrites ProgramPath + "O2Case" + the O2 case
// (padded to two digits with "0") + ".txt" from the Flask column (an empty cell gives the
// case's own flask). Before a file that exists is replaced it is renamed to its name + the date
// ("ddMMMyy") + the time ("HHmmss"), with "a" added while that name is taken. A case text that
// cannot be part of a file name, or a failed rename or write, is told ("Unable to write to " +
// path) and leaves the file as it was.
void SaveFlaskFile(Session& s);

}  // namespace skev
