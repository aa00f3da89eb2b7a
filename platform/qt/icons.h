// The pictures of the toolbar buttons and of the recipe tool buttons, drawn in code so
// they stay sharp at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>

class QAbstractButton;

namespace qtui {

// The icon for a toolbar key ("NewCat", "Print", ...) or a picture button's name
// ("SaveMacro", "btn_Web1", ...); an empty icon for an unknown name.
QIcon drawnIcon(const std::string &name);

// Gives `button` the drawn icon for `name` when it is first shown: a button that starts
// hidden (the recipe tools) costs nothing to draw at start-up.
void setDrawnIconWhenShown(QAbstractButton *button, const std::string &name);

// The picture of the title window.
QPixmap splashPicture(int width, int height);

} // namespace qtui
