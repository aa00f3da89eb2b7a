// The base of every window model: its form, its controls by name, its menu, the handlers
// it connects under the names the windows give them ("CatList_Click", "Form_Load",
// "mu_NewCategory_Click", "Toolbar1_ButtonClick"), and the guard every event runs in.
// Front ends never call a handler: they raise the event on the control model.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class Window {
  public:
    using Handler = std::function<void(EventArgs &)>;

    Window(std::string name, platform::Dialogs &dialogs);
    virtual ~Window() = default;
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    const std::string &name() const { return form.name(); }

    Form form;
    MenuBar menu{"MenuBar"};

    // Declares a control of the window, standing in `container` when it lies in a frame.
    void add(Control &control, Control *container = nullptr);
    // Declares a control at its design place (in twips), in the design font, with `tip`
    // as its tool tip when there is one.
    void place(Control &control, Twips left, Twips top, Twips width, Twips height,
               const char *tip = nullptr);
    // A control by name; the window's own name and "Form" name its form.
    Control *control(const std::string &name) const;
    template <typename T> T *find(const std::string &name) const {
        return dynamic_cast<T *>(control(name));
    }
    const std::vector<Control *> &controls() const { return controls_; }
    // Visible, and so is every frame it stands in.
    static bool shown(const Control &control);

    // The windows this one opens (the title window, a modal style window), found by name.
    void addWindow(Window &window) { windows_.push_back(&window); }
    const std::vector<Window *> &windows() const { return windows_; }

    // Connects a handler under its name; a handler that takes nothing ignores the details.
    // Connect after adding the controls and the menu: a name that no control or menu item
    // of the window raises, or a name already connected, is a mistake in building the
    // window, refused with std::logic_error.
    void connect(const std::string &handlerName, Handler handler);
    void connect(const std::string &handlerName, std::function<void()> handler);
    bool hasHandler(const std::string &handlerName) const {
        return handlers_.count(handlerName) != 0;
    }
    static std::string handlerName(const Window &window, const Control &control, Event e);
    // "<control>_<event>", "Form_<event>" or "<menu item>_Click" of this window.
    bool namesAnEvent(const std::string &handlerName) const;

    // Runs the named handler inside the guard; false when none is connected or the
    // handler said it has no command for what came.
    bool run(const std::string &handlerName, EventArgs args = {});

    // The close box: runs Form_Unload, which may keep the window open by cancelClose().
    // True when the window is to close.
    bool requestClose();
    void cancelClose() { closeCancelled_ = true; }

    // Runs one user action. Any error is reported (ours with its number, anything else as
    // an unexpected error with its text) and the application goes on.
    void guard(const std::function<void()> &action);

  protected:
    platform::Dialogs &dialogs_;

  private:
    std::vector<Control *> controls_;
    std::vector<Window *> windows_;
    std::unordered_map<std::string, Handler> handlers_;
    bool closeCancelled_ = false;
};

} // namespace ui
