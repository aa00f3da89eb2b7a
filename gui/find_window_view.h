// The find box's real window: a tool window over the main window with the field, the
// count, the result list and the two buttons, each bound to the FindWindow model.
#pragma once

#include "catalogue/find_window.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_forms.h"

#include <memory>
#include <vector>

class QLineEdit;

namespace gui {

class FindWindowView : public qtui::FormView {
  public:
    FindWindowView(catalogue::FindWindow &window, QWidget *parent);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void bind(ui::Control &model, QWidget *widget, std::function<void()> extra = {});
    // Beside the main window, where the box leaves the window's menus and lists in view.
    void placeBesideParent();

    catalogue::FindWindow &find_;
    qtui::Lifetime life_ = std::make_shared<int>(0);
    qtui::TwipsScale scale_;
    QLineEdit *field_ = nullptr;
    bool placed_ = false;
    std::vector<std::unique_ptr<qtui::ControlBinding>> bindings_;
};

} // namespace gui
