// The status bar of the main window: its panels with their texts and tool tips.
#pragma once

#include "platform/controls.h"
#include "platform/qt/control_binding.h"

#include <QStatusBar>

#include <vector>

class QLabel;

namespace qtui {

class StatusBar : public QStatusBar {
  public:
    StatusBar(ui::StatusBar &model, const Lifetime &life, QWidget *parent);
    void refresh();
    QLabel *panel(int position) const; // from 1

  private:
    ui::StatusBar &model_;
    std::vector<QLabel *> panels_;
};

} // namespace qtui
