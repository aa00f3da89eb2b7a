// The binder every real window renders its model with: widgets show their controls, what
// the user does reaches the handlers, and every event ends the same way: the wait cursor
// gone however the handler left, then the view's after-event step, once.
#include "platform/errors.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/binder.h"
#include "platform/window.h"

#include <QApplication>
#include <QLineEdit>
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
    }
    ui::Button Go{"Go"};
    ui::Button Inner{"Inner"};
    ui::TextBox Name{"Name"};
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

} // namespace
