// The find box's real window: Ctrl+F opens it over the main window, typing filters the
// catalogue into its list, Enter adds the best match to today's list and leaves the box
// open, Ctrl+Enter shows the result in the catalogue, Escape closes it.
#include "platform/files.h"
#include "platform/text.h"

#include "tests/gui/app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

using guitest::item;

class FindWindowTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-find");
        files::writeAtomic(dir_ + "category.lst",
                           text::fixed30("Produce") + text::fixed30("Dairy"));
        files::writeAtomic(dir_ + "std_item.lst", item("Dairy", "Milk") +
                                                      item("Dairy", "Cr\xE8me fra\xEE"
                                                                    "che") +
                                                      item("Produce", "Apples") +
                                                      item("Dairy", "Sour Cr\xE8me"));
        startApp();
        QCoreApplication::processEvents();
    }

    QWidget *box() { return app_->qt().forms.widget(app_->screen().FindForm); }

    void press(QWidget *target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
               const QString &text = {}) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(target, &e);
        QCoreApplication::processEvents();
    }

    QStringList rows(QListView *view) {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            out << view->model()->index(r, 0).data().toString();
        return out;
    }
};

TEST_F(FindWindowTest, TypingShowsResultsEnterAddsCtrlEnterShowsEscapeCloses) {
    auto &screen = app_->screen();
    auto *find = app_->window().menuBar()->findChild<QAction *>("mu_FindItem");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    find->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->isVisible());

    auto *field = box()->findChild<QLineEdit *>("FindEd");
    auto *list = box()->findChild<QListView *>("FindList");
    auto *label = box()->findChild<QLabel *>("FindLabel");
    ASSERT_TRUE(field && list && label);
    for (const QChar c : QStringLiteral("creme"))
        press(field, 0, Qt::NoModifier, QString(c));
    EXPECT_EQ(screen.FindForm.FindEd.text(), "creme");
    EXPECT_EQ(rows(list), (QStringList{QStringLiteral("Dairy° Crème fraîche"),
                                       QStringLiteral("Dairy° Sour Crème")}));
    EXPECT_EQ(label->text(), QStringLiteral("2 items found"));
    EXPECT_EQ(list->currentIndex().row(), 0);

    // Enter adds the best match as a double-click in the item list would; the box stays.
    press(field, Qt::Key_Return);
    ASSERT_EQ(screen.TmpList.count(), 1);
    EXPECT_EQ(screen.TmpList.text(0), "Dairy\xB0 " + text::fixed30("Cr\xE8me fra\xEE"
                                                                   "che"));
    EXPECT_EQ(app_->window().findChild<QLabel *>("panel2")->text(),
              QStringLiteral("1 Items listed for: My Shopping List"));
    EXPECT_TRUE(box()->isVisible());

    // The arrow key in the field moves through the results; Ctrl+Enter shows that one in
    // the catalogue and closes the box.
    press(field, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    press(field, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(screen.CatList.currentText(), text::fixed30("Dairy"));
    EXPECT_EQ(screen.StdList.currentText(), text::fixed30("Sour Cr\xE8me"));
    EXPECT_FALSE(screen.FindForm.form.visible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(box() == nullptr || !box()->isVisible());

    // Opened again it keeps the search; nothing found says so; Escape closes.
    find->trigger();
    QCoreApplication::processEvents();
    field = box()->findChild<QLineEdit *>("FindEd");
    EXPECT_EQ(field->text(), QStringLiteral("creme"));
    field->setText(QStringLiteral("xyz"));
    EXPECT_EQ(box()->findChild<QLabel *>("FindLabel")->text(), QStringLiteral("No item found."));
    EXPECT_EQ(box()->findChild<QListView *>("FindList")->model()->rowCount(), 0);
    press(field, Qt::Key_Escape);
    EXPECT_FALSE(screen.FindForm.form.visible());
}

} // namespace
