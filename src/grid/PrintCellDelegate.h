#pragma once
#include <QStyledItemDelegate>

namespace skev {

// Paints the cells of a printout as the grid shows them on screen (the cell's back colour, its
// text in the view's face, at the place the view's style puts a cell's text, cut at the cell's
// edges) without laying out each text and matching the style's rules cell by cell. The printout
// shows no selection or current cell, so neither is drawn. Sizes are the screen's.
class PrintCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Where a cell's text lies inside its rectangle: the insets from each side.
    void setTextInsets(const QMargins& insets) { insets_ = insets; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QMargins insets_;
};

}  // namespace skev
