// The pictures of the toolbar buttons, the recipe tool buttons and the menu items: the
// desktop's icon theme by the freedesktop names, with pictures of our own (SVG, in the
// resources) where the theme has none. Our own pictures draw their outlines in the
// palette's text colour, so they stay readable on dark themes, and are rendered at the
// size and pixel ratio asked for, so they stay sharp on scaled screens.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>

class QAbstractButton;

namespace qtui {

// The icon for a toolbar key ("NewCat", "Print", ...), a picture button's name
// ("SaveMacro", "btn_Web1", ...) or a menu item's name ("mu_Undo", "Menu_Print", ...);
// an empty icon for a name that has no picture.
QIcon themedIcon(const std::string &name);

// Gives `button` the icon for `name`.
void setThemedIcon(QAbstractButton *button, const std::string &name);

// The picture of the title window.
QPixmap splashPicture(int width, int height);

} // namespace qtui
