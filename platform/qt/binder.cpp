/*
 * Ties a `ui::Window`'s models to Qt widgets. `bind` stores the model pointer on the widget, keeps
 * a ControlBinding, applies it once and applies it again on each `model.changed`. Widget signals
 * write to the model and raise events through `event`, which counts nesting, and after the
 * outermost event has ended it clears a busy pointer left set and calls `afterEvent_`. The
 * override wait cursor follows `form.busyPointer()`, and `waitCursor_` ensures that each set is
 * matched by one restore, including in the destructor.
 */
#include "platform/qt/binder.h"

#include "platform/qt/bound_list_view.h"
#include "platform/qt/list_models.h"
#include "platform/qt/menu_binding.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qtui {

namespace {
// The widget property that holds its model's address; `control` reads it back.
const char *ControlProperty = "grocellaControl";
} // namespace

Binder::Binder(ui::Window &window, QWidget *view, TwipsScale scale, Step afterEvent)
    : window_(window), view_(view), scale_(scale), afterEvent_(std::move(afterEvent)) {
    observe(window_.form.changed, [this] { showBusyPointer(); });
    showBusyPointer();
}

Binder::~Binder() {
    if (waitCursor_) QApplication::restoreOverrideCursor();
}

void Binder::showBusyPointer() {
    const bool busy = window_.form.busyPointer();
    // Qt override cursors stack, so the cursor is set or restored only when the state changes,
    // keeping at most one entry for this binder.
    if (busy == waitCursor_) return;
    waitCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Binder::bind(ui::Control &model, QWidget *widget, BindOptions options, Step refresh) {
    if (widget->objectName().isEmpty()) widget->setObjectName(QString::fromStdString(model.name()));
    // A widget that was never bound has no such property, and `control` then returns a null
    // pointer.
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void *>(&model)));
    // Each binding is held through unique_ptr, so the pointer captured below stays valid as
    // `bindings_` grows.
    auto *binding = bindings_
                        .emplace_back(std::make_unique<ControlBinding>(model, widget, scale_, options,
                                                                       std::move(refresh)))
                        .get();
    binding->apply();
    observe(model.changed, [binding] { binding->apply(); });
}

ui::Control *Binder::control(const QObject *widget) {
    if (!widget) return nullptr;
    return static_cast<ui::Control *>(widget->property(ControlProperty).value<void *>());
}

void Binder::button(ui::Button &model, QAbstractButton *widget, bool caption, BindOptions options) {
    // The widget is the connection's context, so the connection ends when the widget is destroyed.
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [this, &model] { raise(model, ui::Event::Click); });
    Step refresh;
    if (caption) refresh = [&model, widget] { widget->setText(toQt(model.caption())); };
    bind(model, widget, options, std::move(refresh));
}

void Binder::checkBox(ui::CheckBox &model, QCheckBox *widget, BindOptions options) {
    // The model takes the new state before Click is raised, so the handler reads the checked state
    // the user set.
    QObject::connect(widget, &QCheckBox::clicked, widget, [this, &model](bool checked) {
        model.setChecked(checked);
        raise(model, ui::Event::Click);
    });
    bind(model, widget, options, [&model, widget] {
        widget->setText(toQt(model.caption()));
        widget->setChecked(model.checked());
    });
}

QLabel *Binder::label(ui::Label &model, QLabel *widget, BindOptions options) {
    widget->setTextFormat(Qt::PlainText);
    bind(model, widget, options, [&model, widget] {
        const QString caption = toQt(model.caption());
        if (widget->text() != caption) widget->setText(caption);
    });
    return widget;
}

void Binder::lineEdit(ui::TextBox &model, QLineEdit *widget, BindOptions options) {
    // A maxLength of 0 or less leaves the widget without a limit.
    if (model.maxLength > 0) widget->setMaxLength(static_cast<int>(model.maxLength));
    // Text set from the model is no typing: it raises nothing.
    auto showing = std::make_shared<bool>(false);
    QObject::connect(widget, &QLineEdit::textChanged, widget,
                     [this, &model, showing](const QString &t) {
                         const std::string typed = fromQt(t);
                         if (*showing || typed == model.text()) return;
                         model.setText(typed);
                         raise(model, ui::Event::Change);
                     });
    options.atLeastSizeHintHeight = true;
    bind(model, widget, options, [&model, widget, showing] {
        // When the widget already shows the model's text, it is left as it is.
        if (fromQt(widget->text()) == model.text()) return;
        *showing = true;
        widget->setText(toQt(model.text()));
        *showing = false;
    });
}

void Binder::textEdit(ui::TextBox &model, QPlainTextEdit *widget, BindOptions options) {
    auto showing = std::make_shared<bool>(false);
    QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [this, &model, widget, showing] {
        if (*showing) return;
        model.setText(fromQtLines(widget->toPlainText()));
        raise(model, ui::Event::Change);
    });
    bind(model, widget, options, [&model, widget, showing] {
        if (fromQtLines(widget->toPlainText()) == model.text()) return;
        *showing = true;
        widget->setPlainText(toQtLines(model.text()));
        *showing = false;
    });
}

BoundListView *Binder::listView(ui::ListBox &list, QWidget *parent, BindOptions options) {
    // The view belongs to `parent` and the list model to the view, so Qt deletes both with the
    // parent.
    auto *view = new BoundListView(list, *this, parent);
    view->setModel(new ListBoxModel(list, life_, view));
    observe(list.listChanged, [view](ui::ListBox::Change c, int) {
        // The model moves its current entry along with insertions and removals without
        // saying so; the view follows after every change and scrolls for a new current.
        view->showCurrent(c == ui::ListBox::Change::Current);
    });
    view->showCurrent(false);
    bind(list, view, options);
    return view;
}

MenuBinding &Binder::menu(QMenuBar *bar) {
    // Each call replaces the earlier menu binding. A menu choice runs through `event`, so it is
    // counted and followed by `afterEvent_` like a widget event.
    menu_ = std::make_unique<MenuBinding>(window_.menu, bar, life_, [this](const std::string &n) {
        event([this, &n] { window_.menu.choose(n); });
    });
    return *menu_;
}

void Binder::raise(ui::Control &control, ui::Event e, ui::EventArgs args) {
    // Capturing by reference is enough because `event` runs the action before it returns.
    event([&] { control.raise(e, std::move(args)); });
}

void Binder::event(const std::function<void()> &action) {
    // The handler may close the view, and with it this binder.
    const std::weak_ptr<int> alive = life_;
    // `depth_` counts events in progress: a handler that changes a widget can raise a further
    // event inside the first.
    ++depth_;
    try {
        action();
    } catch (...) {
        // On an exception the depth is still lowered and the pointer cleared, unless the binder is
        // gone; `afterEvent_` is not run, and the exception goes on.
        if (alive.lock()) eventEnded();
        throw;
    }
    // `afterEvent_` runs only when the outermost event ends normally and the binder still exists.
    if (alive.lock() && eventEnded() && afterEvent_) afterEvent_();
}

bool Binder::eventEnded() {
    // An inner event only lowers the depth; the outermost one does the cleanup.
    if (--depth_ > 0) return false;
    // A handler that set the busy pointer and left by a way that did not clear it
    // (an early return, a refusal, an error) must not leave the wait cursor behind.
    if (window_.form.busyPointer()) window_.form.setBusyPointer(false);
    showBusyPointer();
    return true;
}

} // namespace qtui
