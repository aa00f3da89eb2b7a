// The toolbar of the main window: one button per key, separators where the model has
// them, tool tips and availability from the model.
#pragma once

#include "platform/controls.h"
#include "platform/qt/control_binding.h"

#include <QToolBar>

#include <functional>
#include <vector>

namespace qtui {

class ToolBar : public QToolBar {
  public:
    using Clicked = std::function<void(const std::string &key)>;
    ToolBar(ui::Toolbar &model, const Lifetime &life, Clicked clicked, QWidget *parent);
    void refresh();

  private:
    ui::Toolbar &model_;
    std::vector<QAction *> actions_; // one per position, separators included
};

} // namespace qtui
