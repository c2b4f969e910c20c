#include "grid/SampleLogView.h"

#include "grid/ColumnFit.h"
#include "grid/SampleLog.h"
#include <QHeaderView>
#include <QKeyEvent>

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
    // Tab moves on to the next control: the cells take no keys of their own, the window's
    // handler types into them.
    setTabKeyNavigation(false);
    // The column widths were laid out for a small 8-point face: keep the cells that tight.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 1px; }"));
    verticalHeader()->setDefaultSectionSize(QFontMetrics(small).height() + 3);
    applyWidths();
    connect(&grid_, &SampleLog::layoutReset, this, &SampleLogView::applyWidths);
    connect(&grid_, &SampleLog::columnWidthChanged, this, &SampleLogView::applyWidths);
    // A load writes hundreds of cells: the columns are fitted once, when it is done.
    connect(&grid_, &SampleLog::dataChanged, this, [this](const QModelIndex&, const QModelIndex&,
                                                          const QList<int>& roles) {
        if (fitPending_ || (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)))
            return;
        fitPending_ = true;
        QMetaObject::invokeMethod(this, &SampleLogView::applyWidths, Qt::QueuedConnection);
    });
    // The grid's tooltip is the whole grid's: a screen reader reads the table's description.
    const auto showToolTip = [this](const QString& tip) {
        setToolTip(tip);
        setAccessibleDescription(tip);
    };
    showToolTip(grid_.toolTip());
    connect(&grid_, &SampleLog::toolTipChanged, this, showToolTip);
    connect(&grid_, &SampleLog::currentChanged, this, [this](int r, int c) {
        const QModelIndex i = grid_.index(r, c);
        if (currentIndex() != i)
            setCurrentIndex(i);
    });
}

void SampleLogView::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+Tab leaves the grid as well, as it leaves any control that keeps Tab for itself.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && (e->modifiers() & Qt::ControlModifier)) {
        focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTableView::keyPressEvent(e);
}

void SampleLogView::applyWidths()
{
    fitPending_ = false;
    FitColumnsToText(*this, grid_);
}

}  // namespace skev
