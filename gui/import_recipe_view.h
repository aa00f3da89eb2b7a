// The real window of "Import Recipe from Web Page": the address with its buttons, the
// download's progress, and the review of what the page gave, each bound to the
// ImportRecipeForm model.
#pragma once

#include "platform/qt/binder.h"
#include "platform/qt/qt_forms.h"
#include "recipe_import/import_recipe_form.h"

#include <memory>

namespace gui {

class ImportRecipeView : public qtui::FormView {
  public:
    ImportRecipeView(recipe_import::ImportRecipeForm &window, QWidget *parent);

  private:
    recipe_import::ImportRecipeForm &form_;
    std::unique_ptr<qtui::Binder> binder_;
};

} // namespace gui
