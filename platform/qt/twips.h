// Twips (1/1440 inch) to pixels at the screen's logical resolution, and back.
#pragma once

#include "platform/controls.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

namespace qtui {

struct TwipsScale {
    double dpiX = 96;
    double dpiY = 96;

    int x(ui::Twips t) const { return static_cast<int>(std::lround(t * dpiX / 1440.0)); }
    int y(ui::Twips t) const { return static_cast<int>(std::lround(t * dpiY / 1440.0)); }
    ui::Twips fromX(int px) const { return px * 1440.0 / dpiX; }
    ui::Twips fromY(int px) const { return px * 1440.0 / dpiY; }
    QRect rect(const ui::Control &c) const {
        return QRect(x(c.left()), y(c.top()), x(c.width()), y(c.height()));
    }
};

// The primary screen's scale, for a window sized before it is shown on a screen.
inline TwipsScale screenScale() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

} // namespace qtui
