// The window of codes for a phone: the code as large as the window allows, which code it
// is, and the buttons (and arrow keys) that step through a list's codes.
#pragma once

#include "output/phone_form.h"
#include "platform/qt/binder.h"
#include "platform/qt/qt_forms.h"

#include <memory>

namespace gui {

class PhoneFormView : public qtui::FormView {
  public:
    PhoneFormView(output::PhoneForm &window, QWidget *parent);

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    output::PhoneForm &phone_;
    std::unique_ptr<qtui::Binder> binder_;
};

} // namespace gui
