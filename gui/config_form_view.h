// The web page style window: a fixed-size modal window rendering the ConfigForm model,
// its sample label in the chosen font and colours, the pictures as Qt's image readers
// load them, and the help line that follows the mouse pointer.
#pragma once

#include "platform/qt/binder.h"
#include "platform/qt/qt_forms.h"
#include "web/config_form.h"

#include <memory>

class QLabel;

namespace gui {

class ConfigFormView : public qtui::FormView {
  public:
    explicit ConfigFormView(ConfigForm &form);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Each control's widget in the client area, bound, telling when the pointer enters it.
    template <typename W> W *tracked(W *widget);
    void picture(ui::Picture &model);

    ConfigForm &form_;
    QWidget *client_ = nullptr;
    std::unique_ptr<qtui::Binder> binder_;
};

} // namespace gui
