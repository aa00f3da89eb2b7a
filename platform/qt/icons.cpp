/*
 * Finds the picture for a command name. A table gives each name the theme icon names to try in
 * order, and the file of an own SVG picture to fall back on. themedIcon returns the first name the
 * desktop theme has; otherwise it loads the SVG from the resources into an OwnPictureEngine, which
 * recolours and renders it at whatever size Qt asks for. A name missing from the table, an empty
 * file name or a resource that cannot be opened gives an empty icon.
 */
#include "platform/qt/icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <unordered_map>
#include <vector>

namespace qtui {

namespace {

struct Picture {
    std::vector<const char *> themeNames; // the first the theme has wins
    const char *ownFile;                  // in :/icons/, without ".svg"
};

// Toolbar keys, picture buttons and menu items that share a command share a picture.
const std::unordered_map<std::string, Picture> &pictures() {
    // Built on the first call and kept for the program's life. Entries with an empty ownFile have
    // only theme pictures, so where the theme lacks all of their names the icon is empty.
    static const std::unordered_map<std::string, Picture> table{
        {"NewCat", {{"folder-new"}, "new-category"}},
        {"mu_NewCategory", {{"folder-new"}, "new-category"}},
        {"NewItem", {{"document-new"}, "new-item"}},
        {"mu_NewItem", {{"document-new"}, "new-item"}},
        {"Special", {{"list-add"}, "one-time-item"}},
        {"mu_OneTime", {{"list-add"}, "one-time-item"}},
        {"Open", {{"document-open"}, "open-list"}},
        {"mu_SelectList", {{"document-open"}, "open-list"}},
        {"Clear", {{"edit-clear-all", "edit-clear"}, "clear-list"}},
        {"mu_ClearList", {{"edit-clear-all", "edit-clear"}, "clear-list"}},
        {"Print", {{"document-print"}, "print"}},
        {"Menu_Print", {{"document-print"}, "print"}},
        {"mu_PrintPreview", {{"document-print-preview"}, "print"}},
        {"ClipBoard", {{"edit-copy"}, "copy"}},
        {"mu_ClipBoard", {{"edit-copy"}, "copy"}},
        {"Help", {{"help-contents"}, "help"}},
        {"MU_Inst", {{"help-contents"}, "help"}},
        {"Web", {{"internet-web-browser", "web-browser"}, "web"}},
        {"MU_BrowseDefault", {{"internet-web-browser", "web-browser"}, "web"}},
        {"Recipes", {{"accessories-dictionary", "x-office-document"}, "recipes"}},
        {"mu_ShowRecipeCollection", {{"accessories-dictionary", "x-office-document"}, "recipes"}},
        {"Items", {{"view-list-details", "view-list-text", "text-x-generic"}, "items"}},
        {"mu_ShowItemLists", {{"view-list-details", "view-list-text", "text-x-generic"}, "items"}},
        {"NewRecipeButton", {{"document-new"}, "new-item"}},
        {"mu_NewRecipe", {{"document-new"}, "new-item"}},
        {"DeleteRecipe", {{"edit-delete"}, "delete-recipe"}},
        {"mu_DeleteRecipe", {{"edit-delete"}, "delete-recipe"}},
        {"SaveMacro", {{"document-save"}, "save-ingredients"}},
        {"mu_SaveIngredientList", {{"document-save"}, "save-ingredients"}},
        {"RunMacro", {{"edit-paste"}, "get-ingredients"}},
        {"mu_GetIngredientList", {{"edit-paste"}, "get-ingredients"}},
        {"btn_Web1", {{"text-html"}, "web-page"}},
        {"mu_MakeWebPage", {{"text-html"}, "web-page"}},
        {"btn_WebIndex", {{"go-home"}, "web-index"}},
        {"btn_PageStyle", {{"preferences-desktop-theme"}, "page-style"}},
        {"mu_Configuration", {{"preferences-desktop-theme"}, "page-style"}},
        {"mu_FindItem", {{"edit-find"}, ""}},
        {"Undo", {{"edit-undo"}, "undo"}},
        {"mu_Undo", {{"edit-undo"}, "undo"}},
        {"Redo", {{"edit-redo"}, "redo"}},
        {"mu_Redo", {{"edit-redo"}, "redo"}},
        {"MU_File_Exit", {{"application-exit"}, ""}},
        {"mu_ListToPhone", {{"smartphone", "phone"}, ""}},
        {"mu_MakePhonePage", {{"smartphone", "phone"}, ""}},
        {"mu_ImportRecipe", {{"document-import", "insert-link"}, ""}},
    };
    return table;
}

// One of our own SVG pictures, its outlines ("currentColor") in the palette's text
// colour of the moment, drawn afresh at every size and pixel ratio asked for.
class OwnPictureEngine : public QIconEngine {
  public:
    explicit OwnPictureEngine(QByteArray svg) : svg_(std::move(svg)) {}

    // The SVG is recoloured at every paint from the application palette of that moment, so a
    // change of palette shows at the next paint without the icon being made again.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QApplication::palette();
        // A disabled icon takes the disabled button-text colour and is also drawn at 0.45 opacity.
        const QColor ink = mode == QIcon::Disabled
                               ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                               : palette.color(QPalette::Active, QPalette::ButtonText);
        // A copy is recoloured, so the stored SVG keeps its "currentColor" for the next paint.
        QByteArray svg = svg_;
        // Every "currentColor" becomes the colour's "#rrggbb" name.
        svg.replace("currentColor", ink.name().toLatin1());
        QSvgRenderer renderer(svg);
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(0.45);
        renderer.render(painter, rect);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // Asked without a pixel ratio, the picture is drawn for a ratio of 1.
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already; `scale` is the pixel ratio it was worked out for.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Painted at the full device-pixel size and then tagged with the ratio: on a screen of
        // ratio 2, a 16 by 16 icon arrives as 32 by 32 pixels and is drawn sharp rather than
        // enlarged.
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            // The painter ends as the block closes, before the pixmap gets its ratio and is
            // returned.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), pm.size()), mode, state);
        }
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    // Each copy the engine makes holds the same SVG bytes.
    QIconEngine *clone() const override { return new OwnPictureEngine(svg_); }

  private:
    QByteArray svg_;
};

QIcon ownPicture(const char *file) {
    // An empty file name means the name has only theme pictures.
    if (!*file) return {};
    QFile f(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QIcon(new OwnPictureEngine(f.readAll()));
}

} // namespace

QIcon themedIcon(const std::string &name) {
    auto it = pictures().find(name);
    if (it == pictures().end()) return {};
    // Order matters: "Clear" tries "edit-clear-all", then "edit-clear", and only then its own
    // "clear-list".
    for (const char *themeName : it->second.themeNames)
        if (QIcon::hasThemeIcon(QLatin1String(themeName)))
            return QIcon::fromTheme(QLatin1String(themeName));
    return ownPicture(it->second.ownFile);
}

void setThemedIcon(QAbstractButton *button, const std::string &name) {
    // A name without a picture sets an empty icon, so the button shows none.
    button->setIcon(themedIcon(name));
}

} // namespace qtui
