// Shows and closes the secondary windows. Each window model is given, by whoever builds
// the application, a factory for the real window that renders it.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>

namespace qtui {

class QtForms : public platform::Forms {
  public:
    using Factory = std::function<QWidget *()>;

    void add(const ui::Form &form, Factory factory) { factories_[&form] = std::move(factory); }
    void show(ui::Form &form) override;
    void close(ui::Form &form) override;
    QWidget *window(const ui::Form &form) const;

  private:
    std::unordered_map<const ui::Form *, Factory> factories_;
    std::unordered_map<const ui::Form *, QPointer<QWidget>> open_;
};

// The opening title window: small, frameless, centred, a picture and one line of text.
class SplashWindow : public QWidget {
  public:
    SplashWindow(const ui::Form &form, const ui::Label &label);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qtui
