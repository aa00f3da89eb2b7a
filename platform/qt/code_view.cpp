#include "platform/qt/code_view.h"

#include "platform/qt/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qtui {

QImage codeImage(const ui::CodeModules &modules, int pixelsPerModule) {
    const int side = (modules.size + 2 * CodeQuietZone) * pixelsPerModule;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int row = 0; row < modules.size; ++row) {
        auto *line = image.scanLine((row + CodeQuietZone) * pixelsPerModule);
        for (int column = 0; column < modules.size; ++column)
            if (modules.isDark(row, column))
                std::fill_n(line + (column + CodeQuietZone) * pixelsPerModule, pixelsPerModule, 0);
        // The other pixel rows of the module row are copies of its first.
        for (int copy = 1; copy < pixelsPerModule; ++copy)
            std::copy_n(line, side, image.scanLine((row + CodeQuietZone) * pixelsPerModule + copy));
    }
    return image;
}

CodeView::CodeView(ui::CodePicture &model, QWidget *parent) : QWidget(parent), model_(model) {
    setObjectName(QString::fromStdString(model.name()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("QR code"));
    // A screen reader gets the text a camera would read.
    auto show = [this] {
        setAccessibleDescription(toQt(model_.text()));
        update();
    };
    observe(model_.changed, life_, show);
    show();
}

QSize CodeView::sizeHint() const {
    return {420, 420};
}

QSize CodeView::minimumSizeHint() const {
    return {200, 200};
}

void CodeView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const auto &modules = model_.modules();
    if (modules.size == 0) return;
    // Laid out in device pixels, so a fractional screen scale never splits a module
    // between two pixels and greys its edge.
    const qreal ratio = devicePixelRatioF();
    const int deviceWidth = static_cast<int>(std::floor(width() * ratio));
    const int deviceHeight = static_cast<int>(std::floor(height() * ratio));
    const int total = modules.size + 2 * CodeQuietZone;
    const int perModule = std::max(1, std::min(deviceWidth, deviceHeight) / total);
    QImage image = codeImage(modules, perModule);
    const int left = (deviceWidth - image.width()) / 2;
    const int top = (deviceHeight - image.height()) / 2;
    painter.save();
    // One painter unit a device pixel.
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(std::max(0, left), std::max(0, top)), image);
    painter.restore();
}

} // namespace qtui
