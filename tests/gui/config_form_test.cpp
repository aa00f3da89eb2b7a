// The style window as a person meets it: opened from the main window, modal and of fixed
// size, showing what its model holds, the help line following the pointer, and the font
// dialog driven through to a saved setting.
#include "platform/files.h"
#include "platform/qt/qt_dialogs.h"
#include "settings/config_file.h"

#include "tests/gui/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// A 1 x 1 GIF picture.
const char Gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00"
                   "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

// Each test gets its own data folder holding only graphics/topsample.gif. The application is
// started, and the style window is opened through the menu before the test body runs.
class ConfigFormTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-style");
        fs::create_directories(folder_ / "graphics");
        // `sizeof Gif - 1` leaves out the array's terminating NUL. The explicit length keeps the
        // zero bytes inside the picture, where a C-string copy would stop.
        files::writeAtomic(dir_ + "graphics/topsample.gif", std::string(Gif, sizeof Gif - 1));
        startApp();
        app_->screen().menu.choose("mu_Configuration");
        // Lets the window be created and shown before its widget is looked up.
        QCoreApplication::processEvents();
        // May be null if no widget was made for the window, which is why every test asserts on it
        // first.
        view_ = app_->qt().forms.widget(app_->screen().styleWindow);
    }
    // Looks a child up by its object name, giving nullptr when none has that name.
    template <typename T> T *child(const char *name) { return view_->findChild<T *>(name); }

    QWidget *view_ = nullptr;
};

TEST_F(ConfigFormTest, OpensModalOfFixedSizeShowingTheSettings) {
    ASSERT_NE(view_, nullptr);
    EXPECT_TRUE(view_->isVisible());
    EXPECT_EQ(view_->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(view_->windowTitle(), QStringLiteral("Grocella! - Web Page Style Settings"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(view_->minimumSize(), view_->maximumSize());
    EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral("Arial"));
    EXPECT_EQ(child<QLabel>("PageWidth")->text(), QStringLiteral("640"));
    EXPECT_TRUE(child<QCheckBox>("UseTopGraphicCheck")->isChecked());
    EXPECT_EQ(child<QPushButton>("BGColorSelect")->text(), QStringLiteral("Background Color"));
    // The top picture loads; the others are missing and leave their displays empty.
    EXPECT_FALSE(child<QLabel>("TopGraphic")->pixmap().isNull());
    // No sidesample.gif was written, so this display has no picture.
    EXPECT_TRUE(child<QLabel>("SideGraphic")->pixmap().isNull());

    // The pointer over a control explains it; a click on a check box reaches the model.
    QEvent enter(QEvent::Enter);
    // Sending Enter directly stands for the pointer arriving over the button, without a real
    // cursor.
    QCoreApplication::sendEvent(child<QPushButton>("PageWidthMore"), &enter);
    EXPECT_EQ(child<QLabel>("Helper")->text(),
              QStringLiteral("Click to increase page width by 10."));
    child<QPushButton>("PageWidthMore")->click();
    // 640 plus 10 gives 650, and after the change the text carries a leading blank that the first
    // value did not.
    EXPECT_EQ(child<QLabel>("PageWidth")->text(), QStringLiteral(" 650"));
    child<QCheckBox>("UseTopGraphicCheck")->click();
    // The box started checked, so the click leaves the model unchecked.
    EXPECT_FALSE(app_->screen().styleWindow.UseTopGraphicCheck.checked());

    // The close box leaves without writing.
    EXPECT_TRUE(view_->close());
    EXPECT_FALSE(app_->screen().styleWindow.form.visible());
}

TEST_F(ConfigFormTest, FontChosenInTheDialogIsSaved) {
    ASSERT_NE(view_, nullptr);
    bool answered = false;
    // click() blocks inside the modal font dialog. A zero-delay timer runs once that dialog's own
    // loop is going and answers it. If no QFontDialog is the active modal widget, `answered` stays
    // false and the test stops.
    QTimer::singleShot(0, [&answered] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(12);
        dialog->setCurrentFont(f);
        answered = true;
        dialog->accept();
    });
    child<QPushButton>("FontSelect")->click();
    ASSERT_TRUE(answered);
    EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral("DejaVu Sans - 12"));
    EXPECT_EQ(child<QLabel>("Label1")->font().family(), QStringLiteral("DejaVu Sans"));

    // Saving writes the settings and hides the window; processEvents lets the hide take effect.
    child<QPushButton>("SaveConfig")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app_->screen().styleWindow.form.visible());
    const auto stored = config_file::load(dir_);
    // Only family plus one blank is compared, so whatever follows the family in the stored field
    // does not matter.
    EXPECT_EQ(stored.field(cfg::WebFont).substr(0, 12), "DejaVu Sans ");
    // The size is kept as the page's percentage, not in points: 12 points is saved as "105".
    EXPECT_EQ(stored.field(cfg::WebFontSize), "105");
}

// A data folder under a path Windows-1252 cannot hold: the application holds it with
// stand-ins, and the window still reads its pictures from the real folder.
class ConfigFormHeldFolderTest : public guitest::AppTest {};

TEST_F(ConfigFormHeldFolderTest, ShowsThePictures) {
    // The Cyrillic name gives a folder that the held path can only write with '?', and the
    // assertion checks that it does.
    makeFolder("grocella-Дмитрий");
    dir_ = files::holdFolder(dir_);
    ASSERT_NE(dir_.find('?'), std::string::npos);
    fs::create_directories(folder_ / "graphics");
    // Written through the held path, into the graphics folder created under the real one.
    for (const char *name : {"graphics/topsample.gif", "graphics/sidesample.gif"})
        files::writeAtomic(dir_ + name, std::string(Gif, sizeof Gif - 1));
    startApp();
    app_->screen().menu.choose("mu_Configuration");
    QCoreApplication::processEvents();
    QWidget *view = app_->qt().forms.widget(app_->screen().styleWindow);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->findChild<QLabel *>("TopGraphic")->pixmap().isNull());
    EXPECT_FALSE(view->findChild<QLabel *>("SideGraphic")->pixmap().isNull());
    EXPECT_TRUE(view->close());
}

TEST_F(ConfigFormTest, FontDialogOpensOnTheStoredFontAndSizeSoOkChangesNothing) {
    ASSERT_NE(view_, nullptr);
    // The settings the window edits, as a file or an earlier choice left them.
    auto &config = app_->screen().config;
    // Set after the window opened but before the click, so the dialog must read the settings at
    // the moment it is asked for.
    config.setField(cfg::WebFont, "DejaVu Sans");
    config.setField(cfg::WebFontSize, "115");
    // Shared so the timer's copy of the lambda and the test see the same font.
    auto proposed = std::make_shared<QFont>();
    QTimer::singleShot(0, [proposed] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        *proposed = dialog->currentFont();
        dialog->accept();
    });
    child<QPushButton>("FontSelect")->click();
    EXPECT_EQ(proposed->family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(proposed->pointSizeF(), 13); // the smallest size the pages show at 115 %
    // Accepting the proposed font brings back the same "115", so OK alone changes nothing.
    EXPECT_EQ(config.field(cfg::WebFontSize), "115");
    EXPECT_EQ(config.field(cfg::WebFont).substr(0, 12), "DejaVu Sans ");
}

TEST(FontFamily, APageNamesTheFamilyWithoutItsFoundry) {
    // A trailing bracketed foundry is dropped; brackets in the middle of a name stay.
    const std::pair<const char *, const char *> cases[] = {
        {"Nimbus Sans [urw]", "Nimbus Sans"},
        {"Nimbus Sans [UKWN]", "Nimbus Sans"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"Odd [Name] Here", "Odd [Name] Here"},
    };
    for (const auto &[family, page] : cases)
        EXPECT_EQ(qtui::browserFamily(QString::fromUtf8(family)), QString::fromUtf8(page));
}

TEST_F(ConfigFormTest, TabFollowsTheLayoutEscapeClosesAndThereIsNoMaximise) {
    ASSERT_NE(view_, nullptr);
    QStringList order;
    QWidget *w = child<QWidget>("FontSelect");
    // Walks the focus chain from FontSelect for at most 40 steps, stopping once a name repeats
    // because the chain has wrapped. Only widgets of this window that take Tab focus are kept.
    for (int i = 0; i < 40 && w && !order.contains(w->objectName()); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && w->window() == view_) order << w->objectName();
    EXPECT_EQ(order,
              (QStringList{"FontSelect", "FontColorSelect", "BGColorSelect", "UseBackgraphicCheck",
                           "BackGraphicSelect", "UseTopGraphicCheck", "TopGraphicSelect",
                           "UseSideGraphicCheck", "SideGraphicSelect", "IncListCheck",
                           "PageWidthLess", "PageWidthMore", "PreviewPage", "SaveConfig"}));

    const Qt::WindowFlags flags = view_->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape sent to any control of the window closes it.
    QCoreApplication::sendEvent(child<QWidget>("SaveConfig"), &escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(app_->screen().styleWindow.form.visible());
}

} // namespace
