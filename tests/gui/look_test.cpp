// The look under the desktop's settings: pictures from the icon theme when it has them,
// our own otherwise, drawn in the palette's colours and sharp at a scale of 200%; the
// tick boxes of today's list readable on a dark palette.
#include "platform/files.h"
#include "platform/qt/icons.h"

#include "tests/gui/app_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

const char *const ToolbarKeys[] = {"NewCat",    "NewItem", "Special", "Open",    "Clear", "Print",
                                   "ClipBoard", "Help",    "Web",     "Recipes", "Items"};
const char *const RecipeButtons[] = {"NewRecipeButton", "DeleteRecipe", "SaveMacro",    "RunMacro",
                                     "btn_Web1",        "btn_WebIndex", "btn_PageStyle"};

QPalette darkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::Button, window);
    return p;
}

// The lightest and darkest opaque pixel of a picture.
std::pair<int, int> lightnessRange(const QImage &image) {
    int lo = 255, hi = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200) continue;
            lo = std::min(lo, c.lightness());
            hi = std::max(hi, c.lightness());
        }
    return {lo, hi};
}

// An icon theme of the desktop's, found where a desktop's platform looks for themes (the
// off-screen platform itself looks nowhere).
class ThemeScope {
  public:
    explicit ThemeScope(const QString &name)
        : oldName_(QIcon::themeName()), oldPaths_(QIcon::themeSearchPaths()) {
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(name);
    }
    ~ThemeScope() {
        QIcon::setThemeSearchPaths(oldPaths_);
        QIcon::setThemeName(oldName_);
    }

  private:
    QString oldName_;
    QStringList oldPaths_;
};

class PaletteScope {
  public:
    explicit PaletteScope(const QPalette &p) : old_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~PaletteScope() { QApplication::setPalette(old_); }

  private:
    QPalette old_;
};

TEST(Look, ThemeIconsByTheirFreedesktopNamesUnderBreezeAndAdwaita) {
    for (const char *theme : {"breeze", "Adwaita"}) {
        ThemeScope scope(QString::fromLatin1(theme));
        EXPECT_EQ(qtui::themedIcon("Print").name(), QStringLiteral("document-print")) << theme;
        EXPECT_EQ(qtui::themedIcon("ClipBoard").name(), QStringLiteral("edit-copy")) << theme;
        EXPECT_EQ(qtui::themedIcon("mu_Undo").name(), QStringLiteral("edit-undo")) << theme;
        for (const char *key : ToolbarKeys)
            EXPECT_FALSE(qtui::themedIcon(key).isNull()) << theme << " " << key;
    }
}

TEST(Look, OwnPicturesWithoutAThemeFollowThePaletteAndStaySharp) {
    ThemeScope noTheme(QStringLiteral("no-such-theme"));
    std::vector<std::string> names(std::begin(ToolbarKeys), std::end(ToolbarKeys));
    names.insert(names.end(), std::begin(RecipeButtons), std::end(RecipeButtons));
    for (const auto &name : names) {
        const QIcon icon = qtui::themedIcon(name);
        ASSERT_FALSE(icon.isNull()) << name;
        // At 200% the picture is drawn at twice the pixels, not enlarged from the small one.
        const QPixmap sharp = icon.pixmap(QSize(20, 20), 2.0);
        EXPECT_EQ(sharp.size(), QSize(40, 40)) << name;
        EXPECT_EQ(sharp.toImage(), icon.pixmap(QSize(40, 40), 1.0).toImage()) << name;
    }
    // The outlines take the palette's text colour: dark on light, light on dark.
    for (const char *name : {"Print", "ClipBoard", "Clear", "Items"}) {
        const QImage onLight = qtui::themedIcon(name).pixmap(QSize(32, 32)).toImage();
        EXPECT_LT(lightnessRange(onLight).first, 90) << name;
        PaletteScope dark(darkPalette());
        const QImage onDark = qtui::themedIcon(name).pixmap(QSize(32, 32)).toImage();
        EXPECT_GT(lightnessRange(onDark).second, 170) << name;
    }
}

class DarkListTest : public guitest::AppTest {};

TEST_F(DarkListTest, TickBoxesOfTodaysListShowOnADarkPalette) {
    makeFolder("grocella-look");
    files::writeAtomic(dir_ + "My Shopping List.gcl", "Dairy\xb0 Eggs\r\n*Dairy\xb0 Milk\r\n");
    PaletteScope dark(darkPalette());
    startApp();
    auto *list = app_->window().findChild<QListView *>(QStringLiteral("TmpList"));
    ASSERT_NE(list, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->model()->rowCount(), 2);
    const QImage shot = list->viewport()->grab().toImage();
    // The box of each entry holds pixels as light as the text, unticked ones included.
    for (int row : {0, 1}) {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        const QImage box = shot.copy(r.left(), r.top(), r.height(), r.height());
        EXPECT_GT(lightnessRange(box).second, 170) << "row " << row;
    }
}

} // namespace
