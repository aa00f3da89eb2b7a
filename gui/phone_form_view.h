// The window of codes for a phone: the code as large as the window allows, which code it
// is, and the buttons (and arrow keys) that step through a list's codes.
#pragma once

#include "output/phone_form.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_forms.h"

#include <memory>
#include <vector>

namespace gui {

class PhoneFormView : public qtui::FormView {
  public:
    PhoneFormView(output::PhoneForm &window, QWidget *parent);

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void bind(ui::Control &model, QWidget *widget, std::function<void()> extra = {});

    output::PhoneForm &phone_;
    qtui::Lifetime life_ = std::make_shared<int>(0);
    qtui::TwipsScale scale_;
    std::vector<std::unique_ptr<qtui::ControlBinding>> bindings_;
};

} // namespace gui
