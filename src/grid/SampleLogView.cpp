#include "grid/SampleLogView.h"

#include "grid/ColumnFit.h"
#include "grid/SampleLog.h"
#include <QHeaderView>

namespace skev {

SampleLogView::SampleLogView(SampleLog& grid, QWidget* parent) : QTableView(parent), grid_(grid)
{
    setModel(&grid_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The column widths were laid out for a small 8-point face: keep the cells that tight.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 1px; }"));
    verticalHeader()->setDefaultSectionSize(QFontMetrics(small).height() + 3);
    fitter_ = new ColumnFitter(*this, grid_, [this] { FitColumnsToText(*this, grid_); });
    connect(&grid_, &SampleLog::currentChanged, this, [this](int r, int c) {
        const QModelIndex i = grid_.index(r, c);
        if (currentIndex() != i)
            setCurrentIndex(i);
    });
}

void SampleLogView::applyWidths()
{
    fitter_->fitNow();
}

}  // namespace skev
