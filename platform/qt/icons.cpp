#include "platform/qt/icons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <unordered_map>

namespace qtui {

namespace {

// Every picture is drawn on a 16 x 16 grid.
using Draw = std::function<void(QPainter &)>;

const QColor Outline(60, 60, 60);
const QColor Paper(252, 252, 248);
const QColor Folder(240, 196, 80);
const QColor Green(46, 160, 67);
const QColor Red(210, 52, 52);
const QColor Blue(45, 110, 200);

QPen pen(const QColor &c, double w = 1.0) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void sheet(QPainter &p, double x = 3, double y = 1.5, double w = 9, double h = 13) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3, y);
    path.lineTo(x + w, y + 3);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(pen(Outline, 0.8));
    p.setBrush(Paper);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 3, y), QPointF(x + w - 3, y + 3));
    p.drawLine(QPointF(x + w - 3, y + 3), QPointF(x + w, y + 3));
}

void textLines(QPainter &p, double x, double y, double w, int n, double gap = 2.2) {
    p.setPen(pen(QColor(120, 130, 150), 0.9));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x, y + i * gap), QPointF(x + w, y + i * gap));
}

void plusBadge(QPainter &p) {
    p.setPen(pen(Qt::white, 0.8));
    p.setBrush(Green);
    p.drawEllipse(QPointF(12, 12), 3.8, 3.8);
    p.setPen(pen(Qt::white, 1.5));
    p.drawLine(QPointF(12, 9.8), QPointF(12, 14.2));
    p.drawLine(QPointF(9.8, 12), QPointF(14.2, 12));
}

void crossBadge(QPainter &p) {
    p.setPen(pen(Qt::white, 0.8));
    p.setBrush(Red);
    p.drawEllipse(QPointF(12, 12), 3.8, 3.8);
    p.setPen(pen(Qt::white, 1.5));
    p.drawLine(QPointF(10.4, 10.4), QPointF(13.6, 13.6));
    p.drawLine(QPointF(13.6, 10.4), QPointF(10.4, 13.6));
}

void folder(QPainter &p, bool open) {
    p.setPen(pen(QColor(150, 110, 30), 0.8));
    p.setBrush(Folder.darker(115));
    QPainterPath back;
    back.moveTo(1, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(Folder);
    if (open) {
        QPolygonF front{{3, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1, 13.5}};
        p.drawPolygon(front);
    } else {
        p.drawRect(QRectF(1, 6.5, 13.5, 7));
    }
}

void star(QPainter &p, QPointF c, double r, const QColor &fill) {
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        poly << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    p.setPen(pen(fill.darker(150), 0.8));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

void globe(QPainter &p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(140, 200, 255));
    g.setColorAt(1, Blue);
    p.setPen(pen(Blue.darker(140), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(230, 245, 255), 0.7));
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r * 0.85, c.y() - r * 0.5),
               QPointF(c.x() + r * 0.85, c.y() - r * 0.5));
    p.drawLine(QPointF(c.x() - r * 0.85, c.y() + r * 0.5),
               QPointF(c.x() + r * 0.85, c.y() + r * 0.5));
}

void book(QPainter &p, double x = 2.5, double y = 1.5, double w = 10, double h = 13) {
    p.setPen(pen(QColor(110, 30, 30), 0.8));
    p.setBrush(QColor(185, 55, 50));
    p.drawRoundedRect(QRectF(x, y, w, h), 1, 1);
    p.setBrush(Paper);
    p.drawRect(QRectF(x + w - 1.5, y + 1, 1.5, h - 2));
    p.setPen(pen(QColor(250, 220, 150), 0.9));
    p.drawLine(QPointF(x + 2.5, y + 3.5), QPointF(x + w - 3.5, y + 3.5));
    p.drawLine(QPointF(x + 2.5, y + 5.5), QPointF(x + w - 4.5, y + 5.5));
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c) {
    p.setPen(pen(c, 2.0));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
    QPolygonF head{to + u * 1.2, to - u * 2.6 + n * 2.6, to - u * 2.6 - n * 2.6};
    p.setPen(pen(c, 0.5));
    p.setBrush(c);
    p.drawPolygon(head);
}

void printer(QPainter &p) {
    p.setPen(pen(Outline, 0.8));
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    QLinearGradient g(0, 6, 0, 12);
    g.setColorAt(0, QColor(200, 200, 205));
    g.setColorAt(1, QColor(140, 140, 150));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 6, 14, 6.5), 1.2, 1.2);
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 10, 8, 4.5));
    textLines(p, 5, 11.5, 6, 2, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QPointF(12.8, 8), 0.8, 0.8);
}

void clipboard(QPainter &p) {
    p.setPen(pen(QColor(110, 75, 35), 0.8));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(2.5, 2, 11, 13.5), 1.2, 1.2);
    p.setPen(pen(Outline, 0.6));
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 4, 8, 10));
    textLines(p, 5, 6.5, 6, 3, 2.2);
    p.setPen(pen(QColor(90, 90, 95), 0.8));
    p.setBrush(QColor(180, 180, 190));
    p.drawRoundedRect(QRectF(5.5, 0.8, 5, 3), 1, 1);
}

void help(QPainter &p) {
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, QColor(110, 170, 240));
    g.setColorAt(1, Blue);
    p.setPen(pen(Blue.darker(140), 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0.5, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
}

void trash(QPainter &p) {
    p.setPen(pen(QColor(70, 75, 85), 0.8));
    QLinearGradient g(3, 0, 13, 0);
    g.setColorAt(0, QColor(170, 175, 185));
    g.setColorAt(1, QColor(120, 125, 135));
    p.setBrush(g);
    p.drawPolygon(QPolygonF{{3.5, 4.5}, {12.5, 4.5}, {11.5, 15}, {4.5, 15}});
    p.drawRoundedRect(QRectF(2, 2.8, 12, 1.8), 0.6, 0.6);
    p.drawRect(QRectF(6.5, 1.2, 3, 1.6));
    p.setPen(pen(QColor(230, 232, 236), 0.8));
    for (double x : {6.0, 8.0, 10.0})
        p.drawLine(QPointF(x, 6.5), QPointF(x, 13.5));
}

void checklist(QPainter &p) {
    sheet(p, 2.5, 1.5, 11, 13);
    for (int i = 0; i < 3; ++i) {
        const double y = 5 + i * 3.2;
        p.setPen(pen(Green, 1.2));
        p.drawLine(QPointF(4, y), QPointF(4.8, y + 0.9));
        p.drawLine(QPointF(4.8, y + 0.9), QPointF(6.3, y - 0.9));
        p.setPen(pen(QColor(120, 130, 150), 0.9));
        p.drawLine(QPointF(7.5, y), QPointF(11.5, y));
    }
}

void palette(QPainter &p) {
    QPainterPath path;
    path.addEllipse(QRectF(1, 2.5, 14, 11.5));
    QPainterPath hole;
    hole.addEllipse(QRectF(9.5, 9, 3, 2.6));
    p.setPen(pen(QColor(130, 95, 50), 0.8));
    p.setBrush(QColor(225, 190, 135));
    p.drawPath(path.subtracted(hole));
    const std::pair<QPointF, QColor> dabs[] = {{{4.5, 6}, Red},
                                               {{7.8, 4.6}, QColor(250, 200, 40)},
                                               {{11.2, 5.6}, Blue},
                                               {{4.6, 9.8}, Green}};
    p.setPen(Qt::NoPen);
    for (const auto &[c, col] : dabs) {
        p.setBrush(col);
        p.drawEllipse(c, 1.5, 1.5);
    }
}

const std::unordered_map<std::string, Draw> &pictures() {
    static const std::unordered_map<std::string, Draw> table = {
        {"NewCat",
         [](QPainter &p) {
             folder(p, false);
             plusBadge(p);
         }},
        {"NewItem",
         [](QPainter &p) {
             sheet(p);
             textLines(p, 4.5, 6, 5, 3);
             plusBadge(p);
         }},
        {"Special",
         [](QPainter &p) {
             star(p, {8, 8.5}, 7, QColor(250, 195, 40));
         }},
        {"Open", [](QPainter &p) { folder(p, true); }},
        {"Clear", trash},
        {"Print", printer},
        {"ClipBoard", clipboard},
        {"Help", help},
        {"Web",
         [](QPainter &p) {
             globe(p, {8, 8}, 6.8);
         }},
        {"Recipes", [](QPainter &p) { book(p); }},
        {"Items", checklist},
        {"NewRecipeButton",
         [](QPainter &p) {
             book(p, 1.5, 1.5, 10, 13);
             plusBadge(p);
         }},
        {"DeleteRecipe",
         [](QPainter &p) {
             book(p, 1.5, 1.5, 10, 13);
             crossBadge(p);
         }},
        {"SaveMacro",
         [](QPainter &p) {
             book(p, 5, 2, 9.5, 12.5);
             arrow(p, {0.8, 8}, {6.5, 8}, Green);
         }},
        {"RunMacro",
         [](QPainter &p) {
             checklist(p);
             arrow(p, {15.5, 3}, {10.5, 8}, Green);
         }},
        {"btn_Web1",
         [](QPainter &p) {
             sheet(p, 1.5, 1, 10, 14);
             globe(p, {10.5, 10.5}, 4.8);
         }},
        {"btn_WebIndex",
         [](QPainter &p) {
             checklist(p);
             globe(p, {11, 11}, 4.5);
         }},
        {"btn_PageStyle", palette},
    };
    return table;
}

QPixmap render(const Draw &draw, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return pm;
}

} // namespace

QIcon drawnIcon(const std::string &name) {
    // Drawn once per process: each icon is five antialiased pictures, and every window
    // built later (or a second main window) shares them, as QIcon copies share their data.
    static std::unordered_map<std::string, QIcon> drawn;
    if (drawn.empty()) qAddPostRoutine([] { drawn.clear(); }); // before Qt is gone
    if (auto done = drawn.find(name); done != drawn.end()) return done->second;
    const auto &table = pictures();
    auto it = table.find(name);
    if (it == table.end()) return {};
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48})
        icon.addPixmap(render(it->second, size));
    drawn.emplace(name, icon);
    return icon;
}

namespace {

// Sets the icon on the button's first show event, then goes.
class IconOnShow : public QObject {
  public:
    IconOnShow(QAbstractButton *button, std::string name)
        : QObject(button), button_(button), name_(std::move(name)) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == button_ && event->type() == QEvent::Show) {
            button_->removeEventFilter(this);
            button_->setIcon(drawnIcon(name_));
            deleteLater();
        }
        return false;
    }

  private:
    QAbstractButton *button_;
    std::string name_;
};

} // namespace

void setDrawnIconWhenShown(QAbstractButton *button, const std::string &name) {
    if (button->isVisible())
        button->setIcon(drawnIcon(name));
    else
        new IconOnShow(button, name);
}

} // namespace qtui
