// The picture of the title window: a basket of produce and the product's name.
#include "platform/qt/icons.h"

#include <QLinearGradient>
#include <QPainter>

namespace qtui {

namespace {
// Round caps and joins soften the ends of the fruit outlines, the weave and the handle.
QPen pen(const QColor &c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

// The basket and the type sizes scale with the height through s = height / 240, so at 240 pixels
// high the drawing units are pixels. At 480 high, s is 2 and the basket starts at (56, 140). The
// text boxes' x and width follow the width instead.
QPixmap splashPicture(int width, int height) {
    // A new pixmap's contents are undefined; the gradient fill below covers all of it.
    QPixmap pm(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(255, 248, 230));
    sky.setColorAt(1, QColor(250, 222, 170));
    p.fillRect(pm.rect(), sky);

    // A basket of produce on the left.
    const double s = height / 240.0;
    // save and restore confine the translate and scale to the basket, so the text after it is
    // placed in pixels.
    p.save();
    p.translate(28 * s, 70 * s);
    p.scale(s, s);
    p.setPen(pen(QColor(120, 40, 30), 2));
    p.setBrush(QColor(220, 60, 50));
    p.drawEllipse(QPointF(30, 40), 18, 18); // tomato
    p.setPen(pen(QColor(60, 110, 30), 2));
    p.setBrush(QColor(120, 185, 60));
    p.drawEllipse(QPointF(62, 34), 20, 22); // cabbage
    p.setPen(pen(QColor(170, 100, 20), 2));
    p.setBrush(QColor(245, 160, 40));
    p.drawEllipse(QPointF(92, 44), 16, 16); // orange
    p.setPen(pen(QColor(120, 80, 30), 2));
    QLinearGradient wicker(0, 50, 0, 120);
    wicker.setColorAt(0, QColor(205, 150, 85));
    wicker.setColorAt(1, QColor(150, 100, 50));
    p.setBrush(wicker);
    // The basket is drawn after the fruit, so its rim at y 52 covers their lower parts.
    p.drawPolygon(QPolygonF{{0, 52}, {122, 52}, {108, 120}, {14, 120}});
    p.setPen(pen(QColor(120, 80, 30, 160), 1.5));
    // Three weave lines at y 69, 86 and 103, each pulled in 2.5 more per step to stay inside the
    // slanting sides.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(3 + i * 2.5, 52 + i * 17), QPointF(119 - i * 2.5, 52 + i * 17));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(120, 80, 30), 4));
    // Qt arc angles are in sixteenths of a degree: the handle starts at 30 degrees and sweeps 120
    // degrees over the fruit.
    p.drawArc(QRectF(22, 0, 78, 100), 30 * 16, 120 * 16);
    p.restore();

    // The name and the maker on the right.
    QFont title = p.font();
    title.setBold(true);
    title.setPixelSize(static_cast<int>(30 * s));
    p.setFont(title);
    p.setPen(QColor(150, 45, 35));
    // The text column starts at 43% of the width and spans 55%, clear of the basket.
    const QRectF right(width * 0.43, 50 * s, width * 0.55, 50 * s);
    p.drawText(right, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Grocella!"));
    QFont small = p.font();
    small.setBold(false);
    small.setPixelSize(static_cast<int>(13 * s));
    p.setFont(small);
    p.setPen(QColor(110, 80, 50));
    p.drawText(QRectF(width * 0.43, 100 * s, width * 0.55, 20 * s),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quillmoor presents"));
    p.drawText(QRectF(width * 0.43, 120 * s, width * 0.55, 20 * s),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 3.2"));

    p.setPen(pen(QColor(200, 150, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel border on pixel centres, just inside the edges.
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return pm;
}

} // namespace qtui
