// Draws the tick box of a list entry in the colours of the palette (its outline and tick
// in the text colour, its inside in the base colour), so that ticked and unticked entries
// stay readable under any palette, dark ones included, whatever the widget style draws.
#pragma once

#include <QStyledItemDelegate>

namespace qtui {

class TickDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace qtui
