// The binder every real window renders its model with: widgets show their controls, what
// the user does reaches the handlers, and every event ends the same way: the wait cursor
// gone however the handler left, then the view's after-event step, once.
#include "platform/errors.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/binder.h"
#include "platform/qt/bound_list_view.h"
#include "platform/window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sstream>

namespace {

class TestWindow : public ui::Window {
  public:
    explicit TestWindow(platform::Dialogs &dialogs) : ui::Window("TestForm", dialogs) {
        add(Go);
        add(Inner);
        add(Name);
        add(Names);
    }
    ui::Button Go{"Go"};
    ui::Button Inner{"Inner"};
    ui::TextBox Name{"Name"};
    ui::ListBox Names{"Names", false};
};

class BinderTest : public ::testing::Test {
  protected:
    std::ostringstream out;
    headless::HeadlessDialogs dialogs{out, "/tmp/"};
    TestWindow model{dialogs};
    QWidget view;
    int afterEvents = 0;
    qtui::Binder binder{model, &view, {}, [this] { ++afterEvents; }};
    QPushButton *go = new QPushButton(&view);

    void SetUp() override { binder.button(model.Go, go); }
    static bool waitCursorShown() {
        return QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

TEST_F(BinderTest, AWidgetShowsItsControlAndItsClickReachesTheHandler) {
    model.Go.setCaption("&Go");
    model.Go.setEnabled(false);
    EXPECT_EQ(go->objectName(), "Go");
    EXPECT_EQ(go->text(), "&Go");
    EXPECT_FALSE(go->isEnabled());
    EXPECT_EQ(qtui::Binder::control(go), &model.Go);

    int clicks = 0;
    model.connect("Go_Click", [&] { ++clicks; });
    model.Go.setEnabled(true);
    go->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(afterEvents, 1);
}

TEST_F(BinderTest, TheWaitCursorIsGoneHoweverTheHandlerLeaves) {
    bool shownWhileBusy = false;
    // Left busy by a plain return, by a reported error, and by an exception that goes on up.
    model.connect("Go_Click", [&] {
        model.form.setBusyPointer(true);
        shownWhileBusy = waitCursorShown();
    });
    go->click();
    EXPECT_TRUE(shownWhileBusy);
    EXPECT_FALSE(model.form.busyPointer());
    EXPECT_FALSE(waitCursorShown());

    model.connect("Inner_Click", [&] {
        model.form.setBusyPointer(true);
        throw errors::PassThrough("no answer scripted");
    });
    EXPECT_THROW(binder.raise(model.Inner, ui::Event::Click), errors::PassThrough);
    EXPECT_FALSE(model.form.busyPointer());
    EXPECT_FALSE(waitCursorShown());
    // An event that went on up as an exception is not followed by the after-event step.
    EXPECT_EQ(afterEvents, 1);
}

TEST_F(BinderTest, NestedEventsEndAsOneAndKeepTheOuterBusyPointer) {
    bool busyAfterInner = false;
    model.connect("Inner_Click", [] {});
    model.connect("Go_Click", [&] {
        model.form.setBusyPointer(true);
        binder.raise(model.Inner, ui::Event::Click);
        busyAfterInner = model.form.busyPointer() && waitCursorShown();
    });
    go->click();
    EXPECT_TRUE(busyAfterInner);
    EXPECT_EQ(afterEvents, 1);
    EXPECT_FALSE(waitCursorShown());
}

TEST_F(BinderTest, TypingRaisesChangeButTextFromTheModelDoesNot) {
    auto *edit = new QLineEdit(&view);
    binder.lineEdit(model.Name, edit);
    std::vector<std::string> changes;
    model.connect("Name_Change", [&] { changes.push_back(model.Name.text()); });

    model.Name.setText("Milk");
    EXPECT_EQ(edit->text(), "Milk");
    EXPECT_TRUE(changes.empty());

    edit->setFocus();
    edit->end(false);
    edit->insert("s");
    EXPECT_EQ(changes, std::vector<std::string>{"Milks"});
    EXPECT_EQ(model.Name.text(), "Milks");
}

TEST_F(BinderTest, AVeryLongListShowsItsRowsABlockAtATimeAndAlwaysItsCurrentEntry) {
    auto *list = binder.listView(model.Names, &view);
    QAbstractItemModel *rows = list->model();
    const auto showsTheList = [&] {
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->index(r, 0).data().toString().toStdString() != model.Names.text(r))
                return false;
        return true;
    };
    std::vector<ui::ListBox::Entry> many;
    for (int i = 0; i < 12000; ++i)
        many.push_back({"Entry " + std::to_string(i)});
    model.Names.addItems(many);
    ASSERT_EQ(rows->rowCount(), 5000);

    // Changes past the rows shown change nothing shown; changes within them move them.
    model.Names.removeItem(7000);
    model.Names.insertItem(6000, "Inserted late");
    model.Names.removeItem(10);
    model.Names.insertItem(20, "Inserted early");
    EXPECT_EQ(rows->rowCount(), 5000);
    EXPECT_TRUE(showsTheList());

    // A current entry far down is shown and selected; the end of the rows shows more.
    model.Names.setListIndex(11000);
    EXPECT_EQ(list->currentIndex().row(), 11000);
    EXPECT_EQ(list->currentIndex().data().toString().toStdString(), model.Names.text(11000));
    while (rows->canFetchMore({}))
        rows->fetchMore({});
    EXPECT_EQ(rows->rowCount(), model.Names.count());
    EXPECT_TRUE(showsTheList());

    // Refilled short, it shows every row at once, as every list of usual size does.
    model.Names.clear();
    model.Names.addItem("Only");
    EXPECT_EQ(rows->rowCount(), 1);
    EXPECT_FALSE(rows->canFetchMore({}));
}

} // namespace
