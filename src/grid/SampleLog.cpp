/*
 * Keeps a grid's texts and back colours in two flat arrays, cell (r, c) at r * cols_ + c, and
 * reports changes by signals. Positions outside the grid read as empty and are ignored when
 * written. The setters name the changed role in dataChanged, by which a listener such as the
 * column fitter tells new text from a new colour.
 */
#include "grid/SampleLog.h"
#include <QColor>

namespace skev {

SampleLog::SampleLog(int rows, int cols, QObject* parent) : QAbstractTableModel(parent)
{
    rows_ = cols_ = 0;
    resize(rows, cols);
}

void SampleLog::resize(int rows, int cols)
{
    beginResetModel();
    rows_ = qMax(0, rows);
    cols_ = qMax(0, cols);
    text_ = QVector<QString>(rows_ * cols_);
    colour_ = QVector<quint32>(rows_ * cols_, 0);
    // Columns that remain keep their widths, new ones start at 0.
    widths_.resize(cols_);
    row_ = col_ = rowSel_ = colSel_ = 0;
    endResetModel();
    // Sent after the reset has ended, so listeners already find the new size.
    emit layoutReset();
}

QString SampleLog::text(int r, int c) const
{
    return inRange(r, c) ? text_[r * cols_ + c] : QString();
}

void SampleLog::setText(int r, int c, const QString& t)
{
    // Writing the same text again sends no signal and so causes no new column fit.
    if (!inRange(r, c) || text_[r * cols_ + c] == t)
        return;
    text_[r * cols_ + c] = t;
    const QModelIndex i = index(r, c);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

quint32 SampleLog::colour(int r, int c) const
{
    return inRange(r, c) ? colour_[r * cols_ + c] : 0;
}

void SampleLog::setColour(int r, int c, quint32 bbggrr)
{
    if (!inRange(r, c))
        return;
    // A stored 0 means unset, so black cannot be given as a cell colour.
    colour_[r * cols_ + c] = bbggrr & 0xFFFFFF;
    const QModelIndex i = index(r, c);
    emit dataChanged(i, i, {Qt::BackgroundRole});
}

// Size, widths, current cell and tool tip stay as they are.
void SampleLog::clearAll()
{
    beginResetModel();
    text_.fill(QString());
    colour_.fill(0);
    endResetModel();
}

void SampleLog::setCurrent(int r, int c)
{
    // The inner qMax keeps the upper bound at 0 in a grid without rows, where the current cell is
    // (0, 0) and reads as empty.
    row_ = qBound(0, r, qMax(0, rows_ - 1));
    col_ = qBound(0, c, qMax(0, cols_ - 1));
    rowSel_ = row_;
    colSel_ = col_;
    emit currentChanged(row_, col_);
}

void SampleLog::setSelectionEnd(int r, int c)
{
    rowSel_ = qBound(0, r, qMax(0, rows_ - 1));
    colSel_ = qBound(0, c, qMax(0, cols_ - 1));
}

int SampleLog::colWidth(int c) const
{
    return (c >= 0 && c < cols_) ? widths_[c] : 0;
}

void SampleLog::setColWidth(int c, int twips)
{
    if (c < 0 || c >= cols_ || widths_[c] == twips)
        return;
    widths_[c] = twips;
    emit columnWidthChanged(c);
}

int SampleLog::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent must report none.
    return parent.isValid() ? 0 : rows_;
}

int SampleLog::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QColor SampleLog::toQColor(quint32 v)
{
    // 0xFFFFC0 gives red 0xC0, green 0xFF and blue 0xFF.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QVariant SampleLog::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !inRange(index.row(), index.column()))
        return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(r, c);
    case Qt::BackgroundRole: {
        // An unset colour (0) is drawn as the grid's own background; row 0 is the title row.
        const quint32 v = colour(r, c);
        if (v != 0)
            return toQColor(v);
        if (r == 0)
            return QColor(0xD4, 0xD0, 0xC8);
        return {};
    }
    case Qt::ToolTipRole:
        return toolTip_.isEmpty() ? QVariant() : QVariant(toolTip_);
    default:
        return {};
    }
}

}  // namespace skev
