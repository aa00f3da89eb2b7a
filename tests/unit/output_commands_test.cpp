// The printing and clipboard commands through the main window: the recipe printout and
// the list after it, a printer that fails part way, the PDF file in place of a missing
// printer, the recipe notes copied from their file, and the stored print options.
#include "app/main_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "settings/config_file.h"

#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// The headless printer until `failAt` lines have been printed, then a failing one; it
// logs the ends and aborts it sees.
class FailingPrinter : public platform::Printer {
  public:
    explicit FailingPrinter(int failAt) : failAt_(failAt) {}
    void setFont(const std::string &, double, bool) override {}
    void printLine(const std::string &) override {
        if (++lines_ >= failAt_) throw platform::PrinterError(482, "Printer error");
    }
    void endDoc() override { log += "end "; }
    void abortDoc() noexcept override { log += "abort "; }
    std::unique_ptr<platform::PdfFile> pdfFile(const std::string &, const std::string &) override {
        return nullptr;
    }
    std::string log;

  private:
    int failAt_;
    int lines_ = 0;
};

class OutputCommandsTest : public TempFolderTest, protected ScriptedScreen {
  protected:
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }

    void start(const std::vector<std::string> &listLines, platform::Printer *printer = nullptr) {
        startScreen(dir, listLines, printer);
        transcript.str("");
    }
    void selectRecipe(const std::string &name, const std::string &text) {
        app->g.CurrentRecipe = name;
        app->EditorBox.setText(text);
    }
    std::string printed() {
        std::ostringstream out;
        headless->printer.report(out);
        return out.str();
    }
    static std::size_t occurrences(const std::string &text, const std::string &what) {
        std::size_t n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

const std::vector<std::string> dairy = {"*Dairy\xB0 Butter", "Dairy\xB0 Milk"};

TEST_F(OutputCommandsTest, RecipePrintsWrappedAndThenTheListAsItsOwnDocument) {
    start(dairy);
    selectRecipe("Pancakes", "  Mix well.\r\n\r\nFry.");
    answer(platform::Answer::Yes); // the list too
    answer(platform::Answer::No);  // no category names
    app->menu.choose("mu_PrintRecipe");
    EXPECT_EQ(printed(),
              "document 1 font=\"Courier New\" size=10 bold=no\n"
              "  \"\"\n  \"\"\n  \"\"\n"
              "  \"     Mix well.\"\n  \"\"\n"
              "  \"     Fry.\"\n"
              "document 2 font=\"Courier New\" size=10 bold=no\n"
              "  \"\"\n  \"\"\n  \"My Shopping List\"\n  \"Printed: 03-07-2026\"\n  \"\"\n"
              "  \"\"\n  \"   * Butter\"\n  \"     Milk\"\n");
    EXPECT_NE(transcript.str().find("text=\"Pancakes\\r\\n\\r\\n...do you want to print your "
                                    "shopping list too?\" buttons=YesNoCancel icon=question "
                                    "default=2 -> Yes"),
              std::string::npos);
    EXPECT_FALSE(app->form.busyPointer());
}

TEST_F(OutputCommandsTest, RecipeWithAnEmptyListPrintsTheListHeaderOnlyInLargePrint) {
    start({});
    selectRecipe("Toast", std::string(30, 'w') + " " + std::string(40, 'x') + " end");
    app->menu.choose("MU_LP");
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes);
    app->menu.choose("mu_PrintRecipe");
    // Width 60: the line breaks at the first space at or after column 60.
    EXPECT_EQ(printed(), "document 1 font=\"Courier New\" size=12 bold=no\n"
                         "  \"\"\n  \"\"\n  \"\"\n"
                         "  \"     " +
                             std::string(30, 'w') + " " + std::string(40, 'x') +
                             "\"\n"
                             "  \"     end\"\n"
                             "document 2 font=\"Courier New\" size=12 bold=no\n"
                             "  \"\"\n  \"\"\n  \"My Shopping List\"\n  \"Printed: 03-07-2026\"\n"
                             "  \"\"\n");
}

TEST_F(OutputCommandsTest, RecipeThatCannotBePrintedEndsWithTheMessageAndNoList) {
    start(dairy);
    selectRecipe("Pancakes", "Mix.");
    headless->printer.state = headless::HeadlessPrinter::State::Fail;
    answer(platform::Answer::Yes);
    app->menu.choose("mu_PrintRecipe");
    EXPECT_NE(transcript.str().find("text=\"Printer not responding!\""), std::string::npos);
    EXPECT_EQ(transcript.str().find("Include Category Names?"), std::string::npos);
    EXPECT_EQ(printed(), "printer nothing\n");
    EXPECT_FALSE(app->form.busyPointer());
}

TEST_F(OutputCommandsTest, WithoutAPrinterTheRecipeAndItsListGoToOnePdfFile) {
    start(dairy);
    selectRecipe("Pancakes", "Mix.");
    headless->printer.state = headless::HeadlessPrinter::State::None;
    answer(platform::Answer::Yes); // the list too
    answer(platform::Answer::Yes); // save as PDF
    answerFile("out.pdf");
    answer(platform::Answer::Yes); // category names
    app->menu.choose("mu_PrintRecipe");
    const std::string t = transcript.str();
    EXPECT_EQ(occurrences(t, "title=\"No Printer\""), 1u) << t;
    EXPECT_NE(t.find("name=\"Pancakes.pdf\""), std::string::npos) << t;
    const std::string p = printed();
    EXPECT_NE(p.find("document 1 "), std::string::npos);
    EXPECT_NE(p.find("  \"     Mix.\"\ndocument 2 "), std::string::npos) << p;
    EXPECT_NE(p.find("  \"   Dairy --------------------------\""), std::string::npos) << p;
}

// A failure part way: the documents already ended stay printed, the one in progress is
// withdrawn, and the user is told.
TEST_F(OutputCommandsTest, PrinterFailurePartWayAbortsTheUnfinishedDocument) {
    std::vector<std::string> long_list;
    for (int i = 10; i < 80; ++i)
        long_list.push_back("Dairy\xB0 Item " + std::to_string(i));
    const struct {
        int failAt;
        const char *log;
    } cases[] = {
        {1, "abort "}, {30, "abort "}, {64, "abort "}, {65, "end abort "}, {70, "end abort "}};
    for (const auto &c : cases) {
        FailingPrinter failing(c.failAt);
        start(long_list, &failing);
        answer(platform::Answer::Yes);
        app->menu.choose("Menu_Print");
        EXPECT_EQ(failing.log, c.log) << "failing at line " << c.failAt;
        EXPECT_NE(transcript.str().find("Printer not responding!"), std::string::npos);
        EXPECT_FALSE(app->form.busyPointer());
        app.reset();
    }
}

TEST_F(OutputCommandsTest, NotesAreCopiedFromTheSavedFileWhichIsCreatedWhenMissing) {
    start({});
    selectRecipe("Soup", "unsaved text");
    answer(platform::Answer::Yes);
    app->menu.choose("mu_ClipNotes");
    ASSERT_TRUE(headless->clipboard.text());
    EXPECT_EQ(*headless->clipboard.text(), "");
    EXPECT_TRUE(files::exists(dir + "Soup.txt"));
    EXPECT_EQ(files::length(dir + "Soup.txt"), 0u);

    files::writeAtomic(dir + "Soup.txt", "Boil.\r\n\r\nServe \xB0hot\r\n");
    answer(platform::Answer::Yes);
    app->menu.choose("mu_ClipNotes");
    EXPECT_EQ(*headless->clipboard.text(), "Boil.\r\n\r\nServe \xB0hot\r\n");

    answer(platform::Answer::No);
    files::writeAtomic(dir + "Soup.txt", "changed");
    app->menu.choose("mu_ClipNotes");
    EXPECT_EQ(*headless->clipboard.text(), "Boil.\r\n\r\nServe \xB0hot\r\n");
    EXPECT_NE(transcript.str().find("title=\"Copy recipe to clipboard\" text=\"Copy Soup to the "
                                    "Windows Clipboard?\""),
              std::string::npos);
}

// Large Print and Print 2 Columns re-read the settings file and change only their own
// field; the page offset is saved with the rest and stops at the ends of its 16 bits.
TEST_F(OutputCommandsTest, PrintOptionsAreStored) {
    start({});
    ConfigRecord onDisk = config_file::load(dir);
    onDisk.setField(cfg::WebFont, "Georgia");
    config_file::save(dir, onDisk);
    app->menu.choose("MU_LP");
    app->menu.choose("mu_Print2Columns");
    ConfigRecord stored = config_file::load(dir);
    EXPECT_EQ(stored.field(cfg::LargePrint), "Y");
    EXPECT_EQ(stored.field(cfg::TwoColumns), "Y");
    EXPECT_EQ(stored.field(cfg::WebFont).substr(0, 8), "Georgia ");
    EXPECT_EQ(app->config.field(cfg::WebFont).substr(0, 8), "Georgia ");

    app->menu.choose("mu_PrintShorter");
    EXPECT_EQ(config_file::load(dir).pageOffset(), -2);
    app->config.setPageOffset(32766);
    app->menu.choose("mu_PrintLonger");
    app->menu.choose("mu_PrintLonger");
    EXPECT_EQ(config_file::load(dir).pageOffset(), 32766);
    EXPECT_EQ(occurrences(transcript.str(), "offset from default by 32766 lines."), 2u);
}

} // namespace

namespace {

// The preview's documents in the printer's report form.
std::string previewed(const output::Printout &documents) {
    headless::HeadlessPrinter pages;
    std::vector<headless::HeadlessPrinter::Document> recorded;
    for (const auto &d : documents)
        recorded.push_back({0, d.font.name, d.font.size, d.font.bold, d.lines, true});
    pages.record(std::move(recorded));
    std::ostringstream out;
    pages.report(out);
    return out.str();
}

} // namespace

// In the recipe view the preview asks what "Print Recipe" asks and holds the documents it
// then prints with the same answers: the recipe, and the list after it (large print
// here). It works without a printer and prints nothing.
TEST_F(OutputCommandsTest, RecipePreviewHoldsWhatPrintRecipeSendsWithoutUsingThePrinter) {
    start(dairy);
    app->menu.choose("MU_LP");
    app->menu.choose("mu_ShowRecipeCollection");
    selectRecipe("Pancakes", "Mix well.\r\nFry.");
    headless->printer.state = headless::HeadlessPrinter::State::None;
    answer(platform::Answer::Yes); // the list too
    answer(platform::Answer::Yes); // category names
    app->menu.choose("mu_PrintPreview");
    EXPECT_EQ(printed(), "printer nothing\n");
    ASSERT_TRUE(app->output.preview.form.visible()) << transcript.str();
    ASSERT_EQ(app->output.preview.documents.size(), 2u);
    EXPECT_EQ(app->output.preview.documents[0].font.size, 12);
    EXPECT_FALSE(app->form.busyPointer());

    headless->printer.state = headless::HeadlessPrinter::State::Ok;
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes);
    app->menu.choose("mu_PrintRecipe");
    EXPECT_EQ(previewed(app->output.preview.documents), printed());
}
