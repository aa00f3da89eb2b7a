#include "gui/find_window_view.h"

#include "platform/qt/bound_list_view.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

using namespace qtui;

namespace {
constexpr int KeyEnter = 13, KeyEscape = 27, KeyUp = 38, KeyDown = 40;
} // namespace

FindWindowView::FindWindowView(catalogue::FindWindow &window, QWidget *parent)
    : FormView(window, parent, Qt::Tool), find_(window) {
    const TwipsScale scale = screenScale();
    binder_ = std::make_unique<Binder>(find_, this, scale);
    resize(scale.x(window.form.width()), scale.y(window.form.height()));
    // The box lays its controls out itself; the model gives what each shows.
    const BindOptions laidOut{.geometry = false};

    auto *layout = new QVBoxLayout(this);
    field_ = new QLineEdit(this);
    field_->setClearButtonEnabled(true);
    binder_->lineEdit(find_.FindEd, field_, laidOut);
    field_->installEventFilter(this);
    layout->addWidget(field_);

    layout->addWidget(binder_->label(find_.FindLabel, new QLabel(this), laidOut));

    auto *list = binder_->listView(find_.FindList, this, laidOut);
    list->installEventFilter(this);
    // Opened again, the box shows the result Enter would add.
    list->showCurrent(true);
    layout->addWidget(list, 1);

    auto *buttons = new QHBoxLayout;
    for (ui::Button *b : {&find_.FindAdd, &find_.FindShow}) {
        auto *button = new QPushButton(this);
        button->setAutoDefault(false);
        binder_->button(*b, button, true, laidOut);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    setFocusProxy(field_);
}

bool FindWindowView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // A tool window passes the shortcuts it does not take to its main window; the
        // main window's Ctrl shortcuts (Ctrl+R switches the view) must not run from here.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier) event->accept();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return FormView::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
        binder_->raise(find_.FindShow, ui::Event::Click);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        binder_->raise(find_.FindEd, ui::Event::KeyDown, KeyEscape);
        return true;
    }
    if (watched != field_) return false; // the list takes its own keys
    int code = 0;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        code = KeyEnter;
        break;
    case Qt::Key_Up:
        code = KeyUp;
        break;
    case Qt::Key_Down:
        code = KeyDown;
        break;
    default:
        return false;
    }
    binder_->raise(find_.FindEd, ui::Event::KeyDown, code);
    if (code == KeyEnter) binder_->raise(find_.FindEd, ui::Event::KeyPress, code);
    return true;
}

void FindWindowView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        binder_->raise(find_.FindEd, ui::Event::KeyDown, KeyEscape);
        return;
    }
    FormView::keyPressEvent(event);
}

void FindWindowView::showEvent(QShowEvent *event) {
    if (!placed_) placeBesideParent();
    FormView::showEvent(event);
    // The box takes the keyboard as it opens, and typing replaces the last search at once.
    activateWindow();
    raise();
    field_->setFocus(Qt::ActiveWindowFocusReason);
    field_->selectAll();
}

void FindWindowView::placeBesideParent() {
    placed_ = true;
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) return;
    const QRect beside = main->frameGeometry();
    QScreen *screen = main->screen();
    const QRect room = screen ? screen->availableGeometry() : beside.adjusted(-5000, 0, 5000, 0);
    const QSize size = frameGeometry().size().expandedTo(this->size());
    // Right of the main window, else left of it, else inside its right edge below its
    // menu bar: never over the menus.
    QPoint at(beside.right() + 1, beside.top());
    if (at.x() + size.width() > room.right() + 1) at.setX(beside.left() - size.width());
    if (at.x() < room.left()) {
        at.setX(std::max(room.left(), beside.right() + 1 - size.width()));
        const QWidget *menu = main->findChild<QMenuBar *>();
        const int below = menu ? menu->mapTo(main, QPoint(0, menu->height())).y() : 0;
        at.setY(main->geometry().top() + below);
    }
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    move(at);
}

} // namespace gui
