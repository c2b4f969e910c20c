/*
 * Shows a sample log as a table without headers and can paint all of it, whatever is scrolled into
 * view. The grid's signals drive the view: a new current cell is followed at once, while changes
 * of text or width go to a fitter that sets the columns later. For printing, the cells can be
 * switched to a leaner delegate and back.
 */
#include "grid/SampleLogView.h"

#include "grid/ColumnFit.h"
#include "grid/PrintCellDelegate.h"
#include "grid/SampleLog.h"
#include "grid/SampleLogLayout.h"
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

namespace skev {

namespace {

// The top left of what a delegate paints of a cell showing "0", on a plain cell.
QPoint inkTopLeft(const QAbstractItemDelegate& cells, const QStyleOptionViewItem& option)
{
    QStandardItemModel one(1, 1);
    one.setData(one.index(0, 0), QStringLiteral("0"), Qt::DisplayRole);
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        QStyleOptionViewItem o = option;
        o.text = QStringLiteral("0");
        o.features |= QStyleOptionViewItem::HasDisplay;
        cells.paint(&painter, o, one.index(0, 0));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // The first dark row gives the top, but a round "0" reaches further left below it,
                // so the remaining rows are searched for a smaller x.
                int left = x;
                for (int yy = y; yy < image.height(); ++yy)
                    for (int xx = 0; xx < left; ++xx)
                        if (qGray(image.pixel(xx, yy)) < 128)
                            left = xx;
                return {left, y};
            }
    return {};
}

}  // namespace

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
    // The fitter is a child of this view and starts with a fit pending, so the first showing sets
    // the widths.
    fitter_ = new ColumnFitter(*this, grid_, [this] { FitColumnsToText(*this, grid_); });
    connect(&grid_, &SampleLog::currentChanged, this, [this](int r, int c) {
        const QModelIndex i = grid_.index(r, c);
        if (currentIndex() != i)
            setCurrentIndex(i);
    });
}

void SampleLogView::applyWidths()
{
    fitter_->fitIfPending();
}

QSize SampleLogView::wholeSize() const
{
    const int frame = 2 * frameWidth();
    // A hidden header still knows the summed size of its sections.
    return {frame + horizontalHeader()->length(), frame + verticalHeader()->length()};
}

void SampleLogView::renderWhole(QPainter& painter, const QPoint& at)
{
    const QSize shown = size();
    const int across = horizontalScrollBar()->value(), down = verticalScrollBar()->value();
    // The view only grows here, so a window larger than the grid keeps its size.
    resize(shown.expandedTo(wholeSize()));
    render(&painter, at);
    resize(shown);
    // The scroll positions go back after the old size, since the range at the whole size is too
    // short to hold them.
    horizontalScrollBar()->setValue(across);
    verticalScrollBar()->setValue(down);
}

void SampleLogView::usePrintCells(bool on)
{
    if (!on) {
        if (screenCells_)
            setItemDelegate(screenCells_);
        screenCells_ = nullptr;
        return;
    }
    // A set screenCells_ marks the print cells as on. A second call must stop here, or the print
    // delegate would be stored as the screen's own.
    if (screenCells_)
        return;
    if (!printCells_)
        printCells_ = new PrintCellDelegate(this);
    // Where the screen's cells put their text, found by painting one of each kind: the lean
    // cells put theirs at the same place.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(QPoint(0, 0), visualRect(grid_.index(kFirstBottleRow, 0)).size());
    // Insets from an earlier use would otherwise shift the lean cells' measured position.
    printCells_->setTextInsets({});
    const QPoint screen = inkTopLeft(*itemDelegate(), option);
    const QPoint lean = inkTopLeft(*printCells_, option);
    printCells_->setTextInsets(QMargins(screen.x() - lean.x(), screen.y() - lean.y(), 0, 0));
    // The view does not own its delegates, so the screen's one stays alive while it is replaced.
    screenCells_ = itemDelegate();
    setItemDelegate(printCells_);
}

}  // namespace skev
