// Twips (1/1440 inch) to pixels at the screen's logical resolution, and back.
#pragma once

#include "platform/controls.h"

#include <QRect>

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

} // namespace qtui
