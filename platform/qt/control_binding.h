// Keeps a widget showing what its control model holds: place, visibility, availability,
// tool tip, the name and description a screen reader reads, and font, and whatever else
// its view shows of the model (a refresh step). The model may outlive the widget, so
// every observer checks a token the window owns before it touches a widget.
#pragma once

#include "platform/controls.h"
#include "platform/qt/twips.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace qtui {

// Alive while the window that installed the observers exists.
using Lifetime = std::shared_ptr<int>;

// Connects `slot` to `signal` for as long as `life` lasts.
template <typename... Args, typename F>
void observe(ui::Signal<Args...> &signal, const Lifetime &life, F slot) {
    std::weak_ptr<int> weak = life;
    signal.connect([weak, slot](Args... args) {
        if (weak.lock()) slot(args...);
    });
}

// The design font "MS Sans Serif" 8.25 is the desktop's own user-interface font.
QFont qtFont(const ui::Font &f);

struct BindOptions {
    bool geometry = true;
    // Text boxes need room for a line of text whatever height the design gives them.
    bool atLeastSizeHintHeight = false;
};

class ControlBinding {
  public:
    ControlBinding(ui::Control &model, QWidget *widget, const TwipsScale &scale,
                   BindOptions options = {}, std::function<void()> refresh = {});
    // Place first (a refresh may size a picture to it), then the refresh, visibility last.
    void apply();

  private:
    ui::Control &model_;
    QPointer<QWidget> widget_;
    const TwipsScale &scale_;
    BindOptions options_;
    std::function<void()> refresh_;
};

} // namespace qtui
