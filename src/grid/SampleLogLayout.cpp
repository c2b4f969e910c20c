/*
 * Gives the main sample log its size and column widths, resizing only when the size differs
 * because a resize empties every cell.
 */
#include "grid/SampleLogLayout.h"

namespace skev {

void LayOutSampleGrid(SampleLog& grid)
{
    static const int widths[kSampleCols] = {400, 400, 600, 600, 600, 600, 580, 500, 500,
                                            500, 500, 600, 900, 550, 460, 500, 500, 2400};
    if (grid.Rows() != kSampleRows || grid.Cols() != kSampleCols)
        grid.resize(kSampleRows, kSampleCols);
    for (int c = 0; c < kSampleCols; ++c)
        grid.setColWidth(c, widths[c]);
}

}  // namespace skev
