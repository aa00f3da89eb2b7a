// The keyboard alone: Tab walks each window's visible controls in reading order, and the
// menus of the bar open with Alt and a letter.
#include "platform/files.h"

#include "tests/gui/app_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The object names of the controls that Tab reaches from `first`, once round the window.
std::vector<std::string> tabWalk(QWidget *first, int steps) {
    // The window is made active first, so the focus set next lands inside the active window.
    first->window()->activateWindow();
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    std::vector<std::string> names;
    // `steps` counts the names recorded, the starting control included. A walk of 4 from StdList
    // that ends on StdList proves a cycle of three controls.
    for (int i = 0; i < steps; ++i) {
        QWidget *now = QApplication::focusWidget();
        // The walk stops early if focus leaves every widget.
        if (!now) break;
        names.push_back(now->objectName().toStdString());
        // The Tab is sent straight to the focused widget, not through the window system.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(now, &tab);
        QCoreApplication::processEvents();
    }
    return names;
}

class KeyboardAloneTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-keys");
        files::writeAtomic(dir_ + "Soup.rcp", "");
        startApp();
    }
    QWidget *control(const char *name) {
        return app_->window().findChild<QWidget *>(QLatin1String(name));
    }
};

TEST_F(KeyboardAloneTest, TabFollowsReadingOrderInBothViews) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(tabWalk(control("StdList"), 4), (Names{"StdList", "CatList", "TmpList", "StdList"}));

    app_->screen().menu.choose("mu_ShowRecipeCollection");
    QCoreApplication::processEvents();
    // Eleven steps list ten controls and then the first one again, which shows the cycle closes
    // after File1, EditorBox and TmpList.
    EXPECT_EQ(tabWalk(control("NewRecipeButton"), 11),
              (Names{"NewRecipeButton", "DeleteRecipe", "SaveMacro", "RunMacro", "btn_Web1",
                     "btn_WebIndex", "btn_PageStyle", "File1", "EditorBox", "TmpList",
                     "NewRecipeButton"}));
}

TEST_F(KeyboardAloneTest, TabFollowsReadingOrderInTheFindBox) {
    using Names = std::vector<std::string>;
    app_->screen().menu.choose("mu_FindItem");
    QCoreApplication::processEvents();
    QWidget *find = app_->qt().forms.widget(app_->screen().FindForm);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(tabWalk(find->findChild<QWidget *>(QStringLiteral("FindEd")), 5),
              (Names{"FindEd", "FindList", "FindAdd", "FindShow", "FindEd"}));
}

TEST_F(KeyboardAloneTest, ArrowsSelectAndSpaceTicksAnEntryOfTodaysList) {
    auto &today = app_->screen().TmpList;
    today.addItem("Dairy\xb0 Eggs");
    today.addItem("Dairy\xb0 Milk");
    QCoreApplication::processEvents();
    QWidget *list = control("TmpList");
    list->window()->activateWindow();
    list->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}) {
        // Only Space carries text, " ", so the list receives it as a typed character; the arrow
        // keys carry none.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
        QCoreApplication::sendEvent(list, &press);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(today.listIndex(), 1);
    EXPECT_FALSE(today.ticked(0));
    EXPECT_TRUE(today.ticked(1));
}

TEST_F(KeyboardAloneTest, EveryMenuOfTheBarHasAnAccessKey) {
    auto *bar = app_->window().findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    std::vector<QChar> keys;
    for (QAction *menu : bar->actions()) {
        // Hidden menus and separators have no access key and are skipped.
        if (!menu->isVisible() || menu->isSeparator()) continue;
        const QString text = menu->text();
        // The letter after the first '&' is the access key, lowercased so that two menus differing
        // only in case count as the same key.
        const auto amp = text.indexOf(u'&');
        ASSERT_GE(amp, 0) << text.toStdString();
        keys.push_back(text[amp + 1].toLower());
    }
    // Each letter opens one menu.
    std::sort(keys.begin(), keys.end());
    // After sorting, any repeated letter would sit next to its twin, so adjacent_find reaching the
    // end means every key is different.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_GE(keys.size(), 5u);
}

} // namespace
