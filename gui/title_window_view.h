// The opening title window: small, frameless, centred, a picture and one line of text.
#pragma once

#include "app/title_window.h"
#include "platform/qt/binder.h"
#include "platform/qt/qt_forms.h"

#include <memory>

namespace gui {

class TitleWindowView : public qtui::FormView {
  public:
    explicit TitleWindowView(TitleWindow &window);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    std::unique_ptr<qtui::Binder> binder_;
};

} // namespace gui
