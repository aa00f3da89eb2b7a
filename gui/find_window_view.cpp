/*
 * Builds the find box's tool window in one vertical layout and turns key presses into FindWindow
 * model events. The field and the list both pass through eventFilter. Ctrl+Enter clicks Show from
 * either one, and Escape from either one sends FindEd a KeyDown with the escape code. Only the
 * field turns Enter, Up and Down into KeyDown codes, and Enter also gets a KeyPress.
 */
#include "gui/find_window_view.h"

#include "platform/qt/bound_list_view.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace gui {

using namespace qtui;

namespace {
// These codes are passed to the model in place of Qt's key values, which differ from them.
constexpr int KeyEnter = 13, KeyEscape = 27, KeyUp = 38, KeyDown = 40;
} // namespace

FindWindowView::FindWindowView(catalogue::FindWindow &window, QWidget *parent)
    : FormView(window, parent, Qt::Tool), find_(window) {
    // Without a primary screen, the default scale is kept.
    TwipsScale scale;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        scale = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    binder_ = std::make_unique<Binder>(find_, this, scale);
    // The model's size in twips sets only the first size; after that, the layout places the
    // controls.
    resize(scale.x(window.form.width()), scale.y(window.form.height()));
    // The box lays its controls out itself; the model gives what each shows.
    const BindOptions laidOut{.geometry = false};

    auto *layout = new QVBoxLayout(this);
    field_ = new QLineEdit(this);
    field_->setClearButtonEnabled(true);
    binder_->lineEdit(find_.FindEd, field_, laidOut);
    // The filter sees the field's keys before the line edit handles them, so Enter and the arrows
    // reach the model instead.
    field_->installEventFilter(this);
    layout->addWidget(field_);

    layout->addWidget(binder_->label(find_.FindLabel, new QLabel(this), laidOut));

    auto *list = binder_->listView(find_.FindList, this, laidOut);
    list->installEventFilter(this);
    layout->addWidget(list, 1);

    auto *buttons = new QHBoxLayout;
    for (ui::Button *b : {&find_.FindAdd, &find_.FindShow}) {
        auto *button = new QPushButton(this);
        // Not auto-default, so Enter in the field does not press a button.
        button->setAutoDefault(false);
        binder_->button(*b, button, true, laidOut);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // Focus given to the window goes to the field.
    setFocusProxy(field_);
}

bool FindWindowView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return FormView::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Ctrl+Enter works from the field and from the list, because both are filtered.
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
        binder_->raise(find_.FindShow, ui::Event::Click);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        binder_->raise(find_.FindEd, ui::Event::KeyDown, KeyEscape);
        return true;
    }
    // Returning false lets the list handle Enter, the arrows and all other keys itself.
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
    // Only Enter is raised as a KeyPress too; Up and Down get only KeyDown.
    if (code == KeyEnter) binder_->raise(find_.FindEd, ui::Event::KeyPress, code);
    return true;
}

// Escape that reaches the window itself, not through a filtered child, still goes to the field's
// handler.
void FindWindowView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        binder_->raise(find_.FindEd, ui::Event::KeyDown, KeyEscape);
        return;
    }
    FormView::keyPressEvent(event);
}

void FindWindowView::showEvent(QShowEvent *event) {
    FormView::showEvent(event);
    // Typing replaces the last search at once.
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

} // namespace gui
