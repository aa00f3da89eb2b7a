// Paints a two-dimensional code model crisply at any screen scale: every module is a
// whole number of device pixels, with the quiet zone of four modules around the code.
#pragma once

#include "platform/code_picture.h"
#include "platform/qt/control_binding.h"

#include <QImage>
#include <QWidget>

namespace qtui {

// Modules of light margin on each side that a reader needs to find the code.
constexpr int CodeQuietZone = 4;

// The code in black on white, `pixelsPerModule` pixels a module, its quiet zone included.
QImage codeImage(const ui::CodeModules &modules, int pixelsPerModule);

class CodeView : public QWidget {
  public:
    CodeView(ui::CodePicture &model, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    ui::CodePicture &model_;
    Lifetime life_ = std::make_shared<int>(0);
};

} // namespace qtui
