// The one way a real window renders its window model. A view makes a Binder for its
// model, then hands it each widget with the control it shows:
//
//     binder_ = std::make_unique<Binder>(model, this, scale, [this] { afterEvent(); });
//     binder_->button(model.Save, new QPushButton(this));
//     binder_->lineEdit(model.NameEd, new QLineEdit(this));
//     binder_->listView(model.Names, this);
//     binder_->bind(model.Frame1, frame, {}, [&] { frame->setTitle(...); });
//
// A bound widget takes its name, place (in twips, through the scale), availability,
// visibility, tool tip and font from its control, now and after every change of it;
// `refresh` shows the rest (caption, text, ticks). What the user does on a widget
// reaches the model as an event raised through raise() or event(), so every event of
// the window ends the same way: the busy pointer is back to normal whatever way the
// handler left (returned, refused, failed), and then the view's after-event step runs.
// The window's busy pointer shows as the application's wait cursor while it is on.
#pragma once

#include "platform/controls.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/twips.h"
#include "platform/window.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace qtui {

class BoundListView;
class MenuBinding;

class Binder {
  public:
    using Step = std::function<void()>;

    // `view` is the real window; the binder lives as long as it does (a member of it).
    // `afterEvent` runs once after each outermost event, not during nested ones.
    Binder(ui::Window &window, QWidget *view, TwipsScale scale, Step afterEvent = {});
    ~Binder();
    Binder(const Binder &) = delete;
    Binder &operator=(const Binder &) = delete;

    ui::Window &window() const { return window_; }
    const TwipsScale &scale() const { return scale_; }
    const Lifetime &life() const { return life_; }

    // Keeps `widget` showing `model`, `refresh` included; the widget gets the control's
    // name unless it has one.
    void bind(ui::Control &model, QWidget *widget, BindOptions options = {}, Step refresh = {});

    // The common widgets: each shows its control and raises the control's events.
    // A button's caption shows only when `caption` is true (tool buttons draw an icon).
    void button(ui::Button &model, QAbstractButton *widget, bool caption = true,
                BindOptions options = {});
    void checkBox(ui::CheckBox &model, QCheckBox *widget, BindOptions options = {});
    QLabel *label(ui::Label &model, QLabel *widget, BindOptions options = {});
    // Typing sets the text and raises Change; a change of the model's text shows.
    void lineEdit(ui::TextBox &model, QLineEdit *widget, BindOptions options = {});
    void textEdit(ui::TextBox &model, QPlainTextEdit *widget, BindOptions options = {});
    // A list view over `list` in `parent`, its entries, ticks and current entry.
    BoundListView *listView(ui::ListBox &list, QWidget *parent, BindOptions options = {});
    // The window's menu bar built into `bar`; choosing an item runs its handler.
    MenuBinding &menu(QMenuBar *bar);

    // Raises `e` on `control` as one user event.
    void raise(ui::Control &control, ui::Event e, ui::EventArgs args = {});
    void raise(ui::Control &control, ui::Event e, int code) {
        raise(control, e, ui::EventArgs{code, {}, true});
    }
    // Runs `action` as one user event: the busy pointer restored and the after-event step
    // run when it ends, also when it ends by an exception (which goes on up).
    void event(const std::function<void()> &action);

    // Connects `slot` to a model signal for as long as the view lives.
    template <typename... Args, typename F> void observe(ui::Signal<Args...> &signal, F slot) {
        qtui::observe(signal, life_, std::move(slot));
    }

    // The control a bound widget shows, or null.
    static ui::Control *control(const QObject *widget);

  private:
    void showBusyPointer();
    // True when the outermost event ended.
    bool eventEnded();

    ui::Window &window_;
    QPointer<QWidget> view_;
    TwipsScale scale_;
    Step afterEvent_;
    Lifetime life_ = std::make_shared<int>(0);
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::unique_ptr<MenuBinding> menu_;
    int depth_ = 0;
    bool waitCursor_ = false;
};

} // namespace qtui
