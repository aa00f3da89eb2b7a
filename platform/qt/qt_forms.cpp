#include "platform/qt/qt_forms.h"

#include "platform/qt/icons.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace qtui {

void QtForms::show(ui::Form &form) {
    QWidget *w = window(form);
    if (!w) {
        auto it = factories_.find(&form);
        if (it == factories_.end()) return; // a window this front end has no view for
        w = it->second();
        w->setAttribute(Qt::WA_DeleteOnClose);
        open_[&form] = w;
    }
    w->show();
    w->raise();
    // Paint it now: the caller may go on working before the event loop runs.
    QCoreApplication::processEvents();
}

void QtForms::close(ui::Form &form) {
    if (QWidget *w = window(form)) w->close();
    open_.erase(&form);
}

QWidget *QtForms::window(const ui::Form &form) const {
    auto it = open_.find(&form);
    return it == open_.end() ? nullptr : it->second.data();
}

SplashWindow::SplashWindow(const ui::Form &form, const ui::Label &label)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QString::fromStdString(form.name()));
    setWindowTitle(toQt(form.caption()));
    QScreen *screen = QGuiApplication::primaryScreen();
    TwipsScale scale;
    if (screen) scale = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    setFixedSize(scale.x(form.width()), scale.y(form.height()));

    auto *text = new QLabel(toQt(label.caption()), this);
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(QStringLiteral("Label1"));
    text->setAlignment(Qt::AlignCenter);
    QFont f = text->font();
    f.setItalic(true);
    text->setFont(f);
    text->setStyleSheet(QStringLiteral("color: #6e5032;"));
    text->setGeometry(0, height() - height() / 5, width(), height() / 6);

    if (screen) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void SplashWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, splashPicture(width(), height()));
}

} // namespace qtui
