// The desktop's own association of web pages, looked up through GIO in a private desktop
// that desktop_association.sh sets up, and real programs started with their arguments.
#include "app/browser.h"
#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Returns an empty string for an unset variable, so SetUp's check on `root` fails with a hint when
// the test is not run through desktop_association.sh.
std::string env(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Records the messages a launch shows; nothing here answers anything but OK.
class RecordingDialogs : public platform::Dialogs {
  public:
    // Both message() and error() append here in the order they happen, so one vector comparison
    // checks for no dialog, one dialog or an error.
    std::vector<std::string> messages;
    // Joins title and text with ": ", the form the no-association test compares against, and
    // always answers Ok.
    platform::Answer message(const platform::MessageBox &box) override {
        messages.push_back(box.title + ": " + box.text);
        return platform::Answer::Ok;
    }
    std::optional<std::string> input(const std::string &, const std::string &,
                                     const std::string &) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const platform::FileDialog &) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const platform::FileDialog &) override {
        return std::nullopt;
    }
    std::optional<long> colour(long) override { return std::nullopt; }
    std::optional<platform::FontChoice> font(const std::string &, double) override {
        return std::nullopt;
    }
    void error(int number, const std::string &description) override {
        messages.push_back("error " + std::to_string(number) + ": " + description);
    }
};

class DesktopTest : public ::testing::Test {
  protected:
    // Removing argsFile first means startedWith() only sees what a program started by this test
    // wrote. Creating dataPath gives the scratch file a folder to live in.
    void SetUp() override {
        ASSERT_FALSE(root.empty()) << "run through desktop_association.sh";
        fs::remove(argsFile);
        fs::create_directories(dataPath);
    }

    // The arguments the started program wrote, one a line; nothing if it did not write
    // them within ten seconds.
    std::optional<std::vector<std::string>> startedWith() const {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms until the started program has written its file. Past 10000 ms it gives
        // up with nullopt, which then fails the comparison against an expected argument list.
        while (!fs::exists(argsFile)) {
            if (waited.elapsed() > 10000) return std::nullopt;
            QThread::msleep(20);
        }
        std::ifstream in(argsFile);
        std::vector<std::string> args;
        // One line is one argument, so an argument with blanks shows up as one entry only if the
        // program got it whole.
        for (std::string line; std::getline(in, line);)
            args.push_back(line);
        return args;
    }

    const std::string root = env("GROCELLA_TEST_ROOT");
    const std::string browser = env("GROCELLA_TEST_BROWSER");
    // The started program writes next to itself. For a browser at "/x/bin/b", this is
    // "/x/bin/args.txt".
    const fs::path argsFile = fs::path(browser).parent_path() / "args.txt";
    // The blank in the folder name puts spaces into every launch path. The trailing "/" lets file
    // names be appended directly.
    const std::string dataPath = root + "/grocella data/";
    qtui::QtShell shell;
    RecordingDialogs dialogs;
};

using AssociatedDesktop = DesktopTest;
using NoAssociationDesktop = DesktopTest;

TEST_F(AssociatedDesktop, WebPagesOfAnyCaseLeadToTheDefaultProgramByItsFullPath) {
    // Covers a path with blanks in folder and name, an upper-case extension and a bare relative
    // name.
    for (const char *file : {"/some folder/page with blanks.htm", "/tmp/JUNK.HTM", "index.html"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(shell.findExecutable(file), browser);
    }
}

TEST_F(AssociatedDesktop, BrowserLaunchStartsTheProgramWithTheWholePathAsOneArgument) {
    const std::string scratch = dataPath + browser::ScratchFileName;
    browser::open(shell, dialogs, scratch, "/some folder/page with blanks.htm");
    // An empty vector means the launch showed no message and reported no error.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
    EXPECT_EQ(startedWith(), std::vector<std::string>{"/some folder/page with blanks.htm"});
    // The launch must not leave its scratch file behind.
    EXPECT_FALSE(fs::exists(scratch));
}

TEST_F(AssociatedDesktop, HelpLaunchPassesEightArguments) {
    // The help viewer's name arrives with its trailing blank, as the help command sends it.
    ASSERT_TRUE(shell.execute(
        browser + " ", browser::helpParameters(dataPath, "gc_help/help.htm#Making Web Pages")));
    // Compared as a whole, so the count, the order and each "-" placeholder must match.
    const std::vector<std::string> expected = {"-",
                                               dataPath + "gc_help/help.htm#Making Web Pages",
                                               "Quillmoor Website",
                                               browser::ProductPage,
                                               "-",
                                               "-",
                                               "550",
                                               "640"};
    EXPECT_EQ(startedWith(), expected);
}

TEST_F(NoAssociationDesktop, NoProgramForWebPagesFindsNothingAndStartsNothing) {
    // With no program registered for web pages, the lookup yields nullopt rather than an empty
    // path.
    EXPECT_EQ(shell.findExecutable("/some folder/page.htm"), std::nullopt);
    const std::string scratch = dataPath + browser::ScratchFileName;
    browser::open(shell, dialogs, scratch, "/some folder/page.htm");
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Browser Not Found: Could not find your Browser"});
    EXPECT_FALSE(fs::exists(scratch));
    // Gives any program wrongly started time to write argsFile before its absence is checked.
    QThread::msleep(300);
    EXPECT_FALSE(fs::exists(argsFile));
}

} // namespace

int main(int argc, char **argv) {
    // Created before the tests run and kept alive through all of them.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
