#include "grid/ColumnFit.h"

#include "grid/SampleLog.h"

#include <QTableView>
#include <cmath>

namespace skev {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr double kDesignDigitWidth = 5.0;
}  // namespace

int ColumnWidthPixels(const QTableView& view, int twips)
{
    const double scale =
        qMax(1.0, view.fontMetrics().horizontalAdvance(QLatin1Char('0')) / kDesignDigitWidth);
    return qMax(1, int(std::lround(double(twips) / kTwipsPerPixel * scale)));
}

void FitColumnsToText(QTableView& view, const SampleLog& grid)
{
    // The table's own measure of a column's cells (its style's margins, its grid line): public
    // only through the item view it is.
    const QAbstractItemView& cells = view;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.colWidth(c) <= 0)
            continue;
        view.setColumnWidth(c, qMax(ColumnWidthPixels(view, grid.colWidth(c)), cells.sizeHintForColumn(c)));
    }
}

}  // namespace skev
