// The pictures of the toolbar buttons and of the recipe tool buttons, drawn in code so
// they stay sharp at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>

namespace qtui {

// The icon for a toolbar key ("NewCat", "Print", ...) or a picture button's name
// ("SaveMacro", "btn_Web1", ...); an empty icon for an unknown name.
QIcon drawnIcon(const std::string &name);

// The picture of the title window.
QPixmap splashPicture(int width, int height);

} // namespace qtui
