/*
 * The base delegate paints the whole entry first, and then a box of its own is painted over the
 * style's check indicator, with a tick when the entry is checked.
 */
#include "platform/qt/tick_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace qtui {

void TickDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // Entries that cannot be checked keep only the base painting.
    if (!(index.flags() & Qt::ItemIsUserCheckable)) return;

    QStyleOptionViewItem opt = option;
    // initStyleOption fills in checkState and the palette from the index.
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget)
                          .adjusted(1, 1, -1, -1);
    const QColor ink = opt.palette.color(QPalette::Text);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1));
    painter->setBrush(opt.palette.color(QPalette::Base));
    // The half-pixel inset puts the one-pixel outline on pixel centres.
    painter->drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    if (opt.checkState == Qt::Checked) {
        const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        // The tick thickens with the box: a 15-wide r gives a 3-pixel line, and small boxes keep
        // 1.5.
        painter->setPen(
            QPen(ink, std::max(1.5, r.width() / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        // From the middle of the left side, down to 40% across the bottom, then up to the top
        // right corner.
        const QPointF tick[] = {{r.left(), r.center().y()},
                                {r.left() + r.width() * 0.4, r.bottom()},
                                {r.right(), r.top()}};
        painter->drawPolyline(tick, 3);
    }
    painter->restore();
}

} // namespace qtui
