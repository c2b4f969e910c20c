#pragma once
#include <QString>

namespace skev {

class SampleLog;
struct Session;

// The partner programme's form frmNIVO is never shown: its grid and header controls are the
// store of the partner columns, which the loaders fill and the save sequence writes.

// 26 rows by 13 columns with the partner widths; cells keep their text.
void LayOutNivoGrid(SampleLog& grid);

// The form's load step: the design header (options and their defaults), NIVO.cfg, the column
// titles, the header defaults and lists, the drawer initials, the depths from the base log,
// the main window's header values, the station protocol and the Prodo marks. Loading a form
// that is loaded already does nothing. A missing NIVO.cfg is told ("Unable to find ...") and
// ends the load there.
void LoadNivoForm(Session& s);

// Unloading empties the store (every control and cell); the next load lays it out again.
void UnloadNivoForm(Session& s);

// Captions of the drawer dialog's Check1(0)..Check1(9) from the file's non-blank lines (the
// first ten); with 8 lines or fewer the boxes after the last caption are hidden. A missing
// file changes nothing.
void LoadNivoInitials(Session& s, const QString& path);

// Applies the lines of NIVOStaProtocol.txt whose line and station equal (by value) the partner
// Line and Sta boxes: TOC sampling, partner cast type (with the SCCOOS cast number), PRPOOS
// and Lugols. The last matching line decides; a missing file changes nothing.
void ReadStationProtocol(Session& s);

// Partner column 11 of rows 1-24: "X" where the main grid's Prodo cell holds something.
void MirrorProdoMarks(Session& s);

}  // namespace skev
