// Shows and closes the secondary windows. Each window model is given, by whoever builds
// the application, a factory for the real window that renders it.
#pragma once

#include "platform/dialogs.h"
#include "platform/window.h"

#include "platform/qt/control_binding.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>

namespace qtui {

class QtForms : public platform::Forms {
  public:
    using Factory = std::function<QWidget *()>;

    QtForms() = default;
    QtForms(const QtForms &) = delete;
    QtForms &operator=(const QtForms &) = delete;
    ~QtForms() override { deleteAll(); }
    // Deletes the windows still open: they render models that must outlive them.
    void deleteAll();

    // The real window that renders `window`, made when it is first shown.
    void add(const ui::Window &window, Factory factory) {
        factories_[&window] = std::move(factory);
    }
    void show(ui::Window &window) override;
    // Application-modal, and not blocking: the call returns at once, as the headless one does.
    void showModal(ui::Window &window) override;
    void close(ui::Window &window) override;
    QWidget *widget(const ui::Window &window) const;

  private:
    QWidget *open(ui::Window &window);

    std::unordered_map<const ui::Window *, Factory> factories_;
    std::unordered_map<const ui::Window *, QPointer<QWidget>> open_;
};

// A top-level window rendering a window model: its caption from the form, and its close
// box running the model's Form_Unload, which may keep it open.
class FormView : public QWidget {
  public:
    FormView(ui::Window &window, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ui::Window &model() { return window_; }

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    ui::Window &window_;
    Lifetime life_ = std::make_shared<int>(0);
};

} // namespace qtui
