// Keys typed as a person types them: through the window system to whichever control has
// the keyboard, with the menus' shortcuts taken first. No hidden control may take them.
#include "platform/files.h"
#include "platform/text.h"

#include "tests/gui/app_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using guitest::item;

class KeyboardTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-keys");
        clock_.deliverEvents = true;
        files::writeAtomic(dir_ + "category.lst",
                           text::fixed30("Dairy") + text::fixed30("Frozen Foods"));
        files::writeAtomic(dir_ + "std_item.lst", item("Dairy", "Eggs") +
                                                      item("Dairy", "Emmental") +
                                                      item("Frozen Foods", "Peas"));
        files::writeAtomic(dir_ + "Pie.rcp", "");
        files::writeAtomic(dir_ + "Pie.txt", "Bake.\r\n");
        startApp();
        window_ = &app_->window();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    // A key as the keyboard sends it: to the active window, shortcuts first.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWindow *target = QGuiApplication::focusWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
        QCoreApplication::processEvents();
    }
    void type(const char *letters) {
        for (const char *c = letters; *c; ++c) {
            QWindow *target = QGuiApplication::focusWindow();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, *c);
        }
        QCoreApplication::processEvents();
    }
    QWidget *named(const char *name) { return window_->findChild<QWidget *>(name); }
    // Answers the next modal window when it shows, whenever that is.
    void answerNextModal(std::function<void(QWidget *)> answer) {
        answerer_.disconnect();
        answerer_.setInterval(5);
        QObject::connect(&answerer_, &QTimer::timeout, [this, answer] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                answerer_.stop();
                answer(modal);
            }
        });
        answerer_.start();
    }
    QTimer answerer_;
    void clickOn(const char *list, int row) {
        auto *v = window_->findChild<QListView *>(list);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(v->model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    }

    // The off-screen platform has no window manager to hand the activation back to the
    // main window when a window over it closes; this does what one would.
    void reactivateMainWindow() {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    gui::MainWindow *window_ = nullptr;
};

std::string focusName() {
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string("(none)");
}

TEST_F(KeyboardTest, TypingAfterLeavingTheRecipeViewNeverReachesTheHiddenInstructions) {
    press(Qt::Key_R, Qt::ControlModifier);
    clickOn("File1", 0);
    auto *editor = window_->findChild<QPlainTextEdit *>("EditorBox");
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(focusName(), "EditorBox");

    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "TmpList");
    ASSERT_TRUE(QApplication::focusWidget()->isVisible());
    type("ZZTOP");
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(app_->screen().EditorBox.text(), "Bake.\r\n");
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(files::readAll(dir_ + "Pie.txt"), "Bake.\r\n");

    // Ctrl+C reaches its menu item, which asks before it clears the list.
    app_->screen().today.addFromCatalogue(text::fixed30("Dairy"), text::fixed30("Eggs"));
    ASSERT_EQ(app_->screen().TmpList.count(), 1);
    answerNextModal([](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) box->button(QMessageBox::Yes)->click();
    });
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(app_->screen().TmpList.count(), 0);
}

TEST_F(KeyboardTest, ListsUnderTheRecipeViewTakeNoKeysAndEachViewGetsTheKeyboard) {
    clickOn("CatList", 0); // Dairy
    clickOn("StdList", 0); // Eggs, selected, not added
    ASSERT_EQ(focusName(), "StdList");
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "File1");
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(app_->screen().TmpList.count(), 0);
    EXPECT_EQ(app_->screen().g.CurrentRecipe, "Pie");
    for (const char *covered : {"StdList", "CatList"})
        EXPECT_EQ(named(covered)->focusPolicy(), Qt::NoFocus) << covered;

    // Back in the item view, Enter reaches today's list, which is shown: nothing is added.
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "TmpList");
    press(Qt::Key_Return);
    EXPECT_EQ(app_->screen().TmpList.count(), 0);
    EXPECT_NE(named("StdList")->focusPolicy(), Qt::NoFocus);
}

TEST_F(KeyboardTest, NewRecipePutsTheCaretInItsInstructions) {
    press(Qt::Key_R, Qt::ControlModifier);
    answerNextModal([](QWidget *modal) {
        if (auto *answer = modal->findChild<QLineEdit *>("answer")) {
            answer->setText(QStringLiteral("Soup"));
            QTest::keyClick(answer, Qt::Key_Return);
        }
    });
    window_->findChild<QAbstractButton *>("NewRecipeButton")->click();
    reactivateMainWindow();
    EXPECT_EQ(app_->screen().g.CurrentRecipe, "Soup");
    EXPECT_EQ(focusName(), "EditorBox");
}

TEST_F(KeyboardTest, TheEditItemBoxStartsOnCancelAndShowsNoCaretInTheName) {
    clickOn("CatList", 0);
    clickOn("StdList", 0);
    window_->menuBar()->findChild<QAction *>("mu_EditItem")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(named("MoveBox")->isVisible());
    EXPECT_EQ(focusName(), "MoveCancel");
    EXPECT_EQ(named("MoveEd")->focusPolicy(), Qt::NoFocus);
    press(Qt::Key_Return);
    EXPECT_FALSE(named("MoveBox")->isVisible());
    EXPECT_EQ(focusName(), "StdList");
    EXPECT_EQ(files::readAll(dir_ + "std_item.lst"),
              item("Dairy", "Eggs") + item("Dairy", "Emmental") + item("Frozen Foods", "Peas"));
}

TEST_F(KeyboardTest, TheFindBoxOpensReadyForTypingBesideTheWindowAndKeepsItsKeys) {
    clickOn("CatList", 1); // Frozen Foods: the category list has the keyboard
    press(Qt::Key_F, Qt::ControlModifier);
    QWidget *box = app_->qt().forms.widget(app_->screen().FindForm);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    EXPECT_EQ(focusName(), "FindEd");
    type("emm");
    EXPECT_EQ(app_->screen().FindForm.FindEd.text(), "emm");
    EXPECT_EQ(app_->screen().CatList.listIndex(), 1); // no type-ahead in the category list

    // Beside the main window, clear of its menus.
    const QRect menus(window_->menuBar()->mapToGlobal(QPoint(0, 0)), window_->menuBar()->size());
    EXPECT_FALSE(box->frameGeometry().intersects(menus));

    // A shortcut of the main window typed here stays here.
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(app_->screen().recipeView());
    EXPECT_TRUE(box->isVisible());

    press(Qt::Key_Escape);
    EXPECT_FALSE(app_->screen().FindForm.form.visible());
    reactivateMainWindow();

    // Opened again, the result Enter would add is shown highlighted.
    press(Qt::Key_F, Qt::ControlModifier);
    box = app_->qt().forms.widget(app_->screen().FindForm);
    ASSERT_NE(box, nullptr);
    auto *results = box->findChild<QListView *>("FindList");
    ASSERT_EQ(results->model()->rowCount(), 1);
    EXPECT_TRUE(results->selectionModel()->isSelected(results->model()->index(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    press(Qt::Key_Return);
    ASSERT_EQ(app_->screen().TmpList.count(), 1);
    EXPECT_EQ(app_->screen().TmpList.text(0), "Dairy\xB0 " + text::fixed30("Emmental"));
}

} // namespace
