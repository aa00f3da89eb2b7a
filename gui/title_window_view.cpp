/*
 * Shows the title window as a frameless splash of fixed size, centred on the primary screen, with
 * the model's one line of text over the painted picture.
 */
#include "gui/title_window_view.h"

#include "platform/qt/icons.h"
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace gui {

TitleWindowView::TitleWindowView(TitleWindow &window)
    : FormView(window, nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    const ui::Form &form = window.form;
    QScreen *screen = QGuiApplication::primaryScreen();
    qtui::TwipsScale scale;
    if (screen) scale = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    setFixedSize(scale.x(form.width()), scale.y(form.height()));
    binder_ = std::make_unique<qtui::Binder>(window, this, scale);

    // The line lies on the picture, where the picture leaves room for it.
    auto *text = binder_->label(window.Label1, new QLabel(this), {.geometry = false});
    text->setAlignment(Qt::AlignCenter);
    QFont f = text->font();
    f.setItalic(true);
    text->setFont(f);
    text->setStyleSheet(QStringLiteral("color: #6e5032;"));
    // The line sits in the picture's lower band: at a height of 300 it starts at 240 and is 50
    // tall, ending 10 above the bottom.
    text->setGeometry(0, height() - height() / 5, width(), height() / 6);

    if (screen) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void TitleWindowView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The picture is asked for at the window's size on every paint.
    p.drawPixmap(0, 0, qtui::splashPicture(width(), height()));
}

} // namespace gui
