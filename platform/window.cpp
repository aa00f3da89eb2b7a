/*
 * Names events, connects handlers under names such as "CatList_Click", and sends control and menu
 * events to those handlers. A control raises an event through the window it was added to. The
 * window builds the handler name from the control, always using "Form" for its own form, looks the
 * handler up in a map and runs it inside guard. guard reports any error except errors::PassThrough
 * and lets the application go on. connect checks each name against the controls and menu items
 * already added, so controls must be added before their handlers are connected.
 */
#include "platform/window.h"

#include "platform/errors.h"

#include <stdexcept>
#include <string_view>

namespace ui {

// Gives the event's part of a handler name; a value outside the listed events gives an empty
// string.
const char *eventName(Event e) {
    switch (e) {
    case Event::Click:
        return "Click";
    case Event::DblClick:
        return "DblClick";
    case Event::KeyDown:
        return "KeyDown";
    case Event::KeyPress:
        return "KeyPress";
    case Event::MouseDown:
        return "MouseDown";
    case Event::MouseMove:
        return "MouseMove";
    case Event::Change:
        return "Change";
    case Event::ButtonClick:
        return "ButtonClick";
    case Event::Load:
        return "Load";
    case Event::Unload:
        return "Unload";
    case Event::Resize:
        return "Resize";
    case Event::ItemCheck:
        return "ItemCheck";
    }
    return "";
}

// False when the control was never added to a window; otherwise the result of running
// "<control>_<event>" through its window.
bool Control::raise(Event e, EventArgs args) {
    if (!window_) return false;
    return window_->run(Window::handlerName(*window_, *this, e), std::move(args));
}

bool Control::handles(Event e) const {
    return window_ && window_->hasHandler(Window::handlerName(*window_, *this, e));
}

// A menu item's handler is always "<item>_Click"; false when the bar has no window or no such
// handler is connected.
bool MenuBar::choose(const std::string &item) {
    Window *w = window();
    return w && w->run(item + "_Click");
}

// The form and the menu are added before any derived window's controls, so controls_ always starts
// with them and the form's handlers can be connected.
Window::Window(std::string name, platform::Dialogs &dialogs)
    : form(std::move(name)), dialogs_(dialogs) {
    add(form);
    add(menu);
}

// Duplicates are not checked: a control added twice is listed twice, and control() finds the first
// of any that share a name.
void Window::add(Control &control, Control *container) {
    control.window_ = this;
    control.container_ = container;
    controls_.push_back(&control);
}

// Every placed control gets the default Font and no container, even when it lies inside a frame.
void Window::place(Control &control, Twips left, Twips top, Twips width, Twips height,
                   const char *tip) {
    control.setBounds(left, top, width, height);
    if (tip) control.setToolTip(tip);
    control.setFont(Font());
    add(control);
}

// "Form" is matched before the list. The window's own name also finds the form, through the loop,
// because the constructor added the form under that name.
Control *Window::control(const std::string &name) const {
    if (name == "Form") return const_cast<Form *>(&form);
    for (auto *c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

// Walks outward through the containers; a hidden frame anywhere on the way hides the control.
bool Window::shown(const Control &control) {
    for (const Control *c = &control; c; c = c->container())
        if (!c->visible()) return false;
    return true;
}

// The form is recognised by address rather than by its name, so a window named "ImportRecipeForm"
// gets "Form_Load", not "ImportRecipeForm_Load".
std::string Window::handlerName(const Window &window, const Control &control, Event e) {
    return (&control == &window.form ? std::string("Form") : control.name()) + "_" + eventName(e);
}

namespace {

// Tries each integer from Click's value to ItemCheck's and compares it with the name eventName
// gives.
bool isEventName(std::string_view name) {
    for (int e = static_cast<int>(Event::Click); e <= static_cast<int>(Event::ItemCheck); ++e)
        if (name == eventName(static_cast<Event>(e))) return true;
    return false;
}

} // namespace

// Splits at the last underscore, so owner names may contain underscores. For example,
// "mu_NewCategory_Click" gives owner "mu_NewCategory" and event "Click". Menu items are accepted
// only with Click.
bool Window::namesAnEvent(const std::string &handlerName) const {
    const auto cut = handlerName.rfind('_');
    if (cut == std::string::npos) return false;
    const std::string owner = handlerName.substr(0, cut);
    const std::string_view event = std::string_view(handlerName).substr(cut + 1);
    if (!isEventName(event)) return false;
    return control(owner) || (event == "Click" && menu.find(owner));
}

// A duplicate is refused before the name is checked, so a repeated, valid name reports as a second
// handler.
void Window::connect(const std::string &handlerName, Handler handler) {
    if (handlers_.count(handlerName))
        throw std::logic_error(name() + ": a second handler for " + handlerName);
    if (!namesAnEvent(handlerName))
        throw std::logic_error(name() + ": no control or menu item raises " + handlerName);
    handlers_.emplace(handlerName, std::move(handler));
}

void Window::connect(const std::string &handlerName, std::function<void()> handler) {
    // The wrapper ignores the event details and leaves args.handled as it arrived.
    connect(handlerName, Handler([h = std::move(handler)](EventArgs &) { h(); }));
}

// args is a local copy that the handler edits by reference. If the handler throws, guard reports
// the error and handled is returned as it stood at that point.
bool Window::run(const std::string &handlerName, EventArgs args) {
    auto it = handlers_.find(handlerName);
    if (it == handlers_.end()) return false;
    const Handler &handler = it->second;
    guard([&] { handler(args); });
    return args.handled;
}

bool Window::requestClose() {
    // Reset first so a cancel from an earlier close attempt does not carry over. With no
    // Form_Unload handler, the window always closes.
    closeCancelled_ = false;
    run("Form_Unload");
    return !closeCancelled_;
}

void Window::guard(const std::function<void()> &action) {
    try {
        action();
    } catch (const errors::PassThrough &) {
        throw;
    } catch (...) {
        const errors::Report report = errors::reportOfCurrent();
        // The busy pointer is cleared before the error dialog so it is not left showing after an
        // action that failed.
        form.setBusyPointer(false);
        dialogs_.error(report.number, report.description);
    }
}

} // namespace ui
