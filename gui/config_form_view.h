// The web page style window: a fixed-size modal window rendering the ConfigForm model,
// its sample label in the chosen font and colours, the pictures as Qt's image readers
// load them, and the help line that follows the mouse pointer.
#pragma once

#include "platform/qt/control_binding.h"
#include "platform/qt/menu_binding.h"
#include "platform/qt/qt_forms.h"
#include "web/config_form.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace gui {

class ConfigFormView : public qtui::FormView {
  public:
    explicit ConfigFormView(ConfigForm &form);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    // Binds `widget` to `model`: place, font, visibility, the pointer moving over it, and
    // whatever `refresh` shows of the model on each change.
    void bind(ui::Control &model, QWidget *widget, std::function<void()> refresh = {});
    void button(ui::Button &model);
    void checkBox(ui::CheckBox &model);
    QLabel *label(ui::Label &model);
    void picture(ui::Picture &model);
    void orderTabsByPlace();

    ConfigForm &form_;
    QWidget *client_ = nullptr;
    qtui::TwipsScale scale_;
    qtui::Lifetime life_ = std::make_shared<int>(0);
    std::unique_ptr<qtui::MenuBinding> menu_;
    std::vector<std::unique_ptr<qtui::ControlBinding>> bindings_;
};

} // namespace gui
