// The window base: events raised on control models reach the handlers connected under
// their names, and every handler runs inside the guard, which reports any exception and
// lets the application go on.
#include "app/main_screen.h"
#include "platform/headless/headless_platform.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// The controls are built in their member initialisers before this constructor body runs, so they
// exist when they are added to the window.
class TestWindow : public ui::Window {
  public:
    explicit TestWindow(platform::Dialogs &dialogs) : ui::Window("TestForm", dialogs) {
        add(Frame1);
        // List1 is added inside Frame1, which is why hiding the frame hides the list in the later
        // test.
        add(List1, &Frame1);
        add(Text1);
        add(Toolbar1);
        // The inner add returns the "mu_File" item, which becomes the parent of "mu_Open"; no
        // handler is ever connected to "mu_File".
        menu.add(&menu.add(nullptr, "mu_File", "File"), "mu_Open", "Open");
    }
    ui::Frame Frame1{"Frame1"};
    ui::ListBox List1{"List1", false};
    ui::TextBox Text1{"Text1"};
    ui::Toolbar Toolbar1{"Toolbar1"};
};

class WindowTest : public ::testing::Test {
  protected:
    std::ostringstream out;
    // Reports of the headless dialogs go to out, where the guard tests read them.
    headless::HeadlessDialogs dialogs{out, "/tmp/"};
    TestWindow w{dialogs};
    std::vector<std::string> ran;

    // Logs the handler's name, then the event code when it is nonzero and the key when it is not
    // empty, so a KeyDown with code 46 logs "List1_KeyDown 46".
    void record(const std::string &name) {
        w.connect(name, [this, name](ui::EventArgs &a) {
            ran.push_back(name + (a.code ? " " + std::to_string(a.code) : "") +
                          (a.key.empty() ? "" : " " + a.key));
        });
    }
};

TEST_F(WindowTest, EventsReachTheHandlersConnectedUnderTheirNames) {
    for (const char *name :
         {"List1_Click", "List1_DblClick", "List1_KeyDown", "List1_MouseDown", "Text1_Change",
          "Form_Load", "Form_Resize", "mu_Open_Click", "Toolbar1_ButtonClick", "Frame1_MouseMove"})
        record(name);
    // Each raise returns true because a connected handler took the event.
    EXPECT_TRUE(w.List1.raise(ui::Event::Click));
    EXPECT_TRUE(w.List1.raise(ui::Event::DblClick));
    EXPECT_TRUE(w.List1.raise(ui::Event::KeyDown, 46));
    EXPECT_TRUE(w.List1.raise(ui::Event::MouseDown, 2));
    EXPECT_TRUE(w.Text1.raise(ui::Event::Change));
    EXPECT_TRUE(w.form.raise(ui::Event::Load));
    EXPECT_TRUE(w.form.raise(ui::Event::Resize));
    EXPECT_TRUE(w.menu.choose("mu_Open"));
    EXPECT_TRUE(w.Toolbar1.raise(ui::Event::ButtonClick, ui::EventArgs{0, "Print", true}));
    EXPECT_TRUE(w.Frame1.raise(ui::Event::MouseMove));
    EXPECT_EQ(ran, (std::vector<std::string>{"List1_Click", "List1_DblClick", "List1_KeyDown 46",
                                             "List1_MouseDown 2", "Text1_Change", "Form_Load",
                                             "Form_Resize", "mu_Open_Click",
                                             "Toolbar1_ButtonClick Print", "Frame1_MouseMove"}));

    // No handler, or a handler without a command for what came: not handled.
    EXPECT_FALSE(w.List1.raise(ui::Event::KeyPress, 13));
    EXPECT_FALSE(w.List1.handles(ui::Event::KeyPress));
    EXPECT_FALSE(w.menu.choose("mu_File"));
    // A handler that clears handled makes raise return false even though it ran.
    w.connect("Text1_KeyPress", [](ui::EventArgs &a) { a.handled = false; });
    EXPECT_FALSE(w.Text1.raise(ui::Event::KeyPress, 65));
}

TEST_F(WindowTest, ControlsAreFoundByNameAndShownOnlyWithTheirFrame) {
    EXPECT_EQ(w.control("List1"), &w.List1);
    EXPECT_EQ(w.control("TestForm"), &w.form);
    // "Form" and the window's own name both find the form.
    EXPECT_EQ(w.control("Form"), &w.form);
    // find returns nullptr when the control named exists but is not of the requested type.
    EXPECT_EQ(w.find<ui::TextBox>("List1"), nullptr);
    EXPECT_EQ(w.control("Nothing"), nullptr);
    EXPECT_TRUE(ui::Window::shown(w.List1));
    w.Frame1.setVisible(false);
    // shown also checks the containing frame, so the list counts as hidden once its frame is.
    EXPECT_FALSE(ui::Window::shown(w.List1));
}

// Errors of the application's type are reported with their own number and text. Any other standard
// exception is reported as error 51 with its message, and anything else as error 51 alone.
TEST_F(WindowTest, GuardReportsAnyExceptionAndTheWindowGoesOn) {
    struct Case {
        std::function<void()> thrower;
        const char *report;
    };
    const Case cases[] = {
        {[] { throw errors::Error(53, "File not found"); }, "error 53 \"File not found\"\n"},
        {[] { throw std::out_of_range("vector::at"); },
         "error 51 \"Unexpected error: vector::at\"\n"},
        {[] { throw 42; }, "error 51 \"Unexpected error\"\n"},
    };
    std::function<void()> thrower;
    w.connect("List1_Click", [&] { thrower(); });
    for (const auto &c : cases) {
        out.str("");
        // The busy pointer is set before each case so that the check after the raise shows the
        // guard cleared it.
        w.form.setBusyPointer(true);
        thrower = c.thrower;
        // The raise still counts as handled after the exception was reported.
        EXPECT_TRUE(w.List1.raise(ui::Event::Click));
        EXPECT_EQ(out.str(), c.report);
        EXPECT_FALSE(w.form.busyPointer());
    }
    // The next event runs as usual.
    record("List1_DblClick");
    w.List1.raise(ui::Event::DblClick);
    EXPECT_EQ(ran, std::vector<std::string>{"List1_DblClick"});
}

// connect refuses, with logic_error, a name whose control or event does not exist, a malformed
// name, a menu event other than Click, and a second handler for a name that already has one.
TEST_F(WindowTest, AHandlerNoControlRaisesOrASecondOneIsRefused) {
    record("List1_Click");
    for (const char *name : {"List1_Click", "List2_Click", "List1_Clik", "List1Click",
                             "mu_Nothing_Click", "mu_Open_DblClick", "_Click"})
        EXPECT_THROW(w.connect(name, [] {}), std::logic_error) << name;
    // The first handler stays.
    w.List1.raise(ui::Event::Click);
    EXPECT_EQ(ran, std::vector<std::string>{"List1_Click"});
}

TEST(Windows, EveryWindowOfTheApplicationIsBuiltWithItsHandlers) {
    std::ostringstream transcript;
    headless::HeadlessPlatform headless(transcript, "/tmp/");
    std::unique_ptr<MainScreen> screen;
    // Building the main screen connects all its handlers, so any name connect refuses would throw
    // here.
    ASSERT_NO_THROW(screen = std::make_unique<MainScreen>(headless.platform, "/tmp/"));
    EXPECT_EQ(screen->windows().size(), 6u);
    // The picture buttons of the recipe view run their menu items' commands.
    for (const char *button : {"btn_Web1", "btn_WebIndex", "btn_PageStyle"})
        EXPECT_TRUE(screen->control(button)->handles(ui::Event::Click)) << button;
}

// The headless driver's own error passes through the guard instead of being reported, so a script
// that has run out of answers stops the test.
TEST_F(WindowTest, GuardLetsTheDriversOwnFailuresThrough) {
    w.connect("List1_Click", [] { throw headless::DriverError("no answer queued"); });
    EXPECT_THROW(w.List1.raise(ui::Event::Click), headless::DriverError);
}

TEST_F(WindowTest, CloseBoxRunsFormUnloadWhichMayKeepTheWindowOpen) {
    bool keep = true;
    w.connect("Form_Unload", [&] {
        if (keep) w.cancelClose();
    });
    // cancelClose, called inside Form_Unload, makes requestClose return false and keeps the window
    // open.
    EXPECT_FALSE(w.requestClose());
    keep = false;
    EXPECT_TRUE(w.requestClose());
}

// The headless dialogs record the modal window, show and hide its form, and log each step.
TEST_F(WindowTest, HeadlessModalWindowsAreLoggedAndTracked) {
    std::ostringstream log;
    headless::HeadlessDialogs forms{log, "/tmp/"};
    forms.showModal(w);
    EXPECT_EQ(forms.modal(), &w);
    EXPECT_TRUE(w.form.visible());
    forms.close(w);
    EXPECT_EQ(forms.modal(), nullptr);
    EXPECT_FALSE(w.form.visible());
    EXPECT_EQ(log.str(), "form TestForm shown\nform TestForm closed\n");
}

} // namespace
