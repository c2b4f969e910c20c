#include "grid/PrintCellDelegate.h"

#include <QFontMetricsF>
#include <QPainter>

namespace skev {

void PrintCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    // One line at the left of the text's place, centred as the style centres a laid-out line
    // (its whole height rounded, the baseline at its exact ascent), without laying one out.
    const QRect place = option.rect.marginsRemoved(insets_);
    const QFontMetricsF metrics(option.font);
    const int lineHeight = qRound(metrics.ascent() + metrics.descent());
    const int top = place.top() + (place.height() - lineHeight) / 2;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Normal, QPalette::Text));
    painter->drawText(QPointF(place.left(), top + metrics.ascent()), text);
    painter->restore();
}

}  // namespace skev
