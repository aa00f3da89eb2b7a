#include "platform/window.h"

#include "platform/errors.h"

#include <exception>
#include <new>

namespace ui {

const char *eventName(Event e) {
    switch (e) {
    case Event::Click: return "Click";
    case Event::DblClick: return "DblClick";
    case Event::KeyDown: return "KeyDown";
    case Event::KeyPress: return "KeyPress";
    case Event::MouseDown: return "MouseDown";
    case Event::MouseMove: return "MouseMove";
    case Event::Change: return "Change";
    case Event::ButtonClick: return "ButtonClick";
    case Event::Load: return "Load";
    case Event::Unload: return "Unload";
    case Event::Resize: return "Resize";
    case Event::ItemCheck: return "ItemCheck";
    }
    return "";
}

bool Control::raise(Event e, EventArgs args) {
    if (!window_) return false;
    return window_->run(Window::handlerName(*window_, *this, e), std::move(args));
}

bool Control::handles(Event e) const {
    return window_ && window_->hasHandler(Window::handlerName(*window_, *this, e));
}

bool MenuBar::choose(const std::string &item) {
    Window *w = window();
    return w && w->run(item + "_Click");
}

Window::Window(std::string name, platform::Dialogs &dialogs)
    : form(std::move(name)), dialogs_(dialogs) {
    add(form);
    add(menu);
}

void Window::add(Control &control, Control *container) {
    control.window_ = this;
    control.container_ = container;
    controls_.push_back(&control);
}

Control *Window::control(const std::string &name) const {
    if (name == "Form") return const_cast<Form *>(&form);
    for (auto *c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

bool Window::shown(const Control &control) {
    for (const Control *c = &control; c; c = c->container())
        if (!c->visible()) return false;
    return true;
}

std::string Window::handlerName(const Window &window, const Control &control, Event e) {
    return (&control == &window.form ? std::string("Form") : control.name()) + "_" + eventName(e);
}

void Window::connect(const std::string &handlerName, Handler handler) {
    handlers_[handlerName] = std::move(handler);
}

void Window::connect(const std::string &handlerName, std::function<void()> handler) {
    handlers_[handlerName] = [h = std::move(handler)](EventArgs &) { h(); };
}

bool Window::run(const std::string &handlerName, EventArgs args) {
    auto it = handlers_.find(handlerName);
    if (it == handlers_.end()) return false;
    // A handler may replace the handlers; run a copy.
    Handler handler = it->second;
    guard([&] { handler(args); });
    return args.handled;
}

bool Window::requestClose() {
    closeCancelled_ = false;
    run("Form_Unload");
    return !closeCancelled_;
}

void Window::guard(const std::function<void()> &action) {
    auto report = [&](int number, const std::string &description) {
        form.setBusyPointer(false);
        dialogs_.error(number, description);
    };
    try {
        action();
    } catch (const errors::PassThrough &) {
        throw;
    } catch (const errors::Error &e) {
        report(e.number(), e.description());
    } catch (const std::bad_alloc &) {
        report(errors::OutOfMemory, "Out of memory");
    } catch (const std::exception &e) {
        report(errors::Unexpected, std::string("Unexpected error: ") + e.what());
    } catch (...) {
        report(errors::Unexpected, "Unexpected error");
    }
}

} // namespace ui
