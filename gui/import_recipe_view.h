// The real window of "Import Recipe from Web Page": the address with its buttons, the
// download's progress, and the review of what the page gave, each bound to the
// ImportRecipeForm model.
#pragma once

#include "platform/qt/control_binding.h"
#include "platform/qt/qt_forms.h"
#include "recipe_import/import_recipe_form.h"

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace gui {

class ImportRecipeView : public qtui::FormView {
  public:
    ImportRecipeView(recipe_import::ImportRecipeForm &window, QWidget *parent);

  private:
    void bind(ui::Control &model, QWidget *widget, std::function<void()> extra = {});
    QLineEdit *lineEdit(ui::TextBox &model);
    QPlainTextEdit *textEdit(ui::TextBox &model);
    QPushButton *button(ui::Button &model);

    recipe_import::ImportRecipeForm &form_;
    qtui::Lifetime life_ = std::make_shared<int>(0);
    qtui::TwipsScale scale_;
    std::vector<std::unique_ptr<qtui::ControlBinding>> bindings_;
};

} // namespace gui
