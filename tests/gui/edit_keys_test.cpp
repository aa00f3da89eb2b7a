// The keys of Undo, Redo and Clear List in the real window: in a text field Ctrl+C copies
// and Ctrl+Z takes back typing, as everywhere on the desktop; elsewhere in the window they
// run the menu items.
#include "platform/files.h"
#include "platform/text.h"

#include "tests/gui/app_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture that starts the application over a folder holding a one-entry shopping list and an empty
// recipe file, makes the window active, and keeps a zero-interval timer running that records and
// answers each modal message box the keys bring up.
class EditKeysTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-keys");
        clock_.deliverEvents = true;
        // The leading "*" marks the entry as ticked: the smoke tests show such a row checked, and
        // an unticked entry is saved without it.
        files::writeAtomic(dir_ + "My Shopping List.gcl", "*Dairy\xB0 Milk\r\n");
        files::writeAtomic(dir_ + "Pie.rcp", "");
        startApp();
        screen_ = &app_->screen();
        window_ = &app_->window();
        // Keys sent by QTest reach window shortcuts only while the window is active, so the wait
        // must succeed before any key test means anything.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        // Every message box is recorded and answered No.
        answerer_.setInterval(0);
        QObject::connect(&answerer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            boxes_ << box->text();
            // A box without a No button, such as a plain report, is accepted instead.
            if (auto *no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        });
        answerer_.start();
    }
    void TearDown() override {
        // The timer is stopped first so it cannot fire while the base class tears the application
        // down.
        answerer_.stop();
        guitest::AppTest::TearDown();
    }

    // Finds a child by object name, gives it focus, and lets the focus change be processed before
    // checking it; the name must match an existing child, as the result is used without a null
    // check.
    QWidget *focused(const char *name) {
        auto *w = window_->findChild<QWidget *>(name);
        w->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->hasFocus()) << name;
        return w;
    }

    MainScreen *screen_ = nullptr;
    QWidget *window_ = nullptr;
    QTimer answerer_;
    QStringList boxes_;
};

TEST_F(EditKeysTest, InTheInstructionsCtrlCCopiesAndCtrlZTakesBackTyping) {
    // Unticking entry 0 by user action puts a step in the history, so Ctrl+Z would have something
    // to take back if it reached the menu.
    screen_->TmpList.tickByUser(0, false); // a step the history could take back
    ASSERT_EQ(screen_->menu.item("mu_Undo").caption, "Undo Untick Entry");
    window_->findChild<QAction *>("mu_ShowRecipeCollection")->trigger();
    auto *editor = static_cast<QPlainTextEdit *>(focused("EditorBox"));

    QTest::keyClicks(editor, QStringLiteral("Boil the milk"));
    EXPECT_EQ(screen_->EditorBox.text(), "Boil the milk");
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Boil the milk"));
    // Elsewhere Ctrl+C is the Clear List shortcut, which asks a question; no recorded box and an
    // unchanged count show the editor kept the key.
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join("|").toStdString(); // no "Clear ... ?"
    EXPECT_EQ(screen_->TmpList.count(), 1);

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(screen_->EditorBox.text(), "Boil the milk");
    // Entry 0 stays unticked and the Undo caption is unchanged, so Ctrl+Z undid only the typing in
    // the editor.
    EXPECT_FALSE(screen_->TmpList.ticked(0)); // the history's step is still there
    EXPECT_EQ(screen_->menu.item("mu_Undo").caption, "Undo Untick Entry");
}

TEST_F(EditKeysTest, OutsideTextFieldsTheKeysRunTheMenuItems) {
    screen_->TmpList.tickByUser(0, false);
    auto *list = focused("TmpList");

    // Focus is on the list, so Ctrl+Z runs Undo and re-ticks the entry that was unticked above.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(screen_->TmpList.ticked(0));
    EXPECT_EQ(screen_->menu.item("mu_Redo").caption, "Redo Untick Entry");
    // Both Ctrl+Shift+Z and Ctrl+Y act as Redo: each one unticks the entry again after an Undo.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(screen_->TmpList.ticked(0));
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(screen_->TmpList.ticked(0));

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // The single answer No leaves the one entry in place.
    EXPECT_EQ(boxes_, QStringList{QStringLiteral("Clear My Shopping List and Start Over ?")});
    EXPECT_EQ(screen_->TmpList.count(), 1);
}

} // namespace
