#include "grid/ColumnFit.h"

#include "grid/SampleLog.h"

#include <QEvent>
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

ColumnFitter::ColumnFitter(QTableView& view, const SampleLog& grid, std::function<void()> fit)
    : QObject(&view), view_(view), fit_(std::move(fit))
{
    view.installEventFilter(this);
    connect(&grid, &SampleLog::layoutReset, this, &ColumnFitter::changed);
    connect(&grid, &SampleLog::columnWidthChanged, this, &ColumnFitter::changed);
    connect(&grid, &SampleLog::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    changed();
            });
}

void ColumnFitter::fitNow()
{
    pending_ = false;
    fit_();
}

void ColumnFitter::fitIfPending()
{
    if (pending_)
        fitNow();
}

void ColumnFitter::changed()
{
    pending_ = true;
    if (queued_ || !view_.isVisible())
        return;
    queued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        queued_ = false;
        if (view_.isVisible())
            fitIfPending();
    }, Qt::QueuedConnection);
}

bool ColumnFitter::eventFilter(QObject* watched, QEvent* event)
{
    // Before the first paint of the shown view, so it never shows the widths of before a change.
    if (watched == &view_ && event->type() == QEvent::Show)
        fitIfPending();
    return QObject::eventFilter(watched, event);
}

}  // namespace skev
