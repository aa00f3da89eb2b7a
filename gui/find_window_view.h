// The find box's real window: a tool window over the main window with the field, the
// count, the result list and the two buttons, each bound to the FindWindow model.
#pragma once

#include "catalogue/find_window.h"
#include "platform/qt/binder.h"
#include "platform/qt/qt_forms.h"

#include <memory>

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
    catalogue::FindWindow &find_;
    std::unique_ptr<qtui::Binder> binder_;
    QLineEdit *field_ = nullptr;
};

} // namespace gui
