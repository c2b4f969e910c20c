#pragma once

class QTableView;

namespace skev {

class SampleLog;

// The grids' column widths are given in twips for the small face of the original form, whose
// digits are 5 pixels wide at 96 dpi (15 twips a pixel). In the face a view uses they are
// scaled by its digit width (never below the given width), and a column whose widest text,
// its title included, needs more room is widened to fit that text.
int ColumnWidthPixels(const QTableView& view, int twips);
void FitColumnsToText(QTableView& view, const SampleLog& grid);

}  // namespace skev
