// Importing a recipe: the loopback downloader against a local server, and the import
// window over the headless platform from reading a page to the saved recipe.
#include "catalogue/records.h"
#include "scripted_screen.h"
#include "temp_folder.h"
#include "tests/support/loopback_server.h"

#include <gtest/gtest.h>

namespace {

// The name is appended to GROCELLA_RECIPE_PAGES with no separator added.
std::string fixture(const std::string &name) {
    return files::readAll(std::string(GROCELLA_RECIPE_PAGES) + name);
}

// The result is read right after start returns, so it holds only what the completion callback
// delivered by then. Otherwise it stays default-constructed.
platform::Download fetch(const std::string &address, double timeout = 5) {
    headless::LoopbackDownloader d;
    d.timeoutSeconds = timeout;
    platform::Download result;
    d.start(address, {{}, [&](platform::Download r) { result = std::move(r); }});
    return result;
}

} // namespace

// Hop n redirects to hop n - 1 and hop 1 to /recipe. So /hop5 takes five redirects and succeeds,
// while /hop6 needs six and fails. /big is routed with an 11 MB size, past the 10 MB limit its
// message names. /slow is fetched with a 0.3 second timeout and must give the time-out error.
TEST(LoopbackDownload, RedirectsErrorsLimitsAndTimeOut) {
    LoopbackServer server;
    server.route("/recipe", {200, "", "<html>page</html>"});
    for (int hop = 1; hop <= 6; ++hop)
        server.route(
            "/hop" + std::to_string(hop),
            {302,
             "Location: " + (hop == 1 ? std::string("/recipe") : "/hop" + std::to_string(hop - 1)) +
                 "\r\n",
             ""});
    server.route("/big", {200, "", "<html>", 0, {}, 11 * 1024 * 1024});
    server.route("/slow", {200, "", std::string(200, 'x'), 1, std::chrono::milliseconds(200)});

    auto ok = fetch(server.url("/hop5"));
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.body, "<html>page</html>");

    struct Case {
        std::string address;
        std::string error;
    };
    // Every message puts the address on its own line after CR LF. An address other than this
    // computer's, or an https one, is refused with an extra explanation after a blank line.
    const Case failures[] = {
        {server.url("/hop6"),
         "The page was redirected more than 5 times:\r\n" + server.url("/hop6")},
        {server.url("/missing"),
         "The site answered with an error (HTTP 404 Not Found):\r\n" + server.url("/missing")},
        {server.url("/big"),
         "The page is larger than 10 MB and was not read:\r\n" + server.url("/big")},
        {"http://192.0.2.1/recipe",
         "The address could not be reached:\r\nhttp://192.0.2.1/recipe\r\n\r\n"
         "Only this computer's own address can be read here."},
        {"https://127.0.0.1/", "The address could not be reached:\r\nhttps://127.0.0.1/\r\n\r\n"
                               "A secure connection cannot be made here."},
    };
    for (const auto &c : failures) {
        const auto d = fetch(c.address);
        EXPECT_FALSE(d.ok) << c.address;
        EXPECT_EQ(d.error, c.error);
    }
    const auto slow = fetch(server.url("/slow"), 0.3);
    EXPECT_EQ(slow.error, "The site did not answer in time:\r\n" + server.url("/slow"));
}

// SetUp writes three categories and five items to the catalogue files before the screen starts, so
// the import has entries to match ingredient lines against. TearDown drops the app before the
// temporary folder goes.
class ImportRecipeTest : public TempFolderTest, public ScriptedScreen {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::string categories, items;
        for (const char *c : {"Baking", "Dairy", "Produce"})
            categories += text::fixed30(c);
        for (auto [c, i] : {std::pair{"Baking", "All-Purpose Flour"},
                            {"Baking", "Sugar"},
                            {"Dairy", "Eggs"},
                            {"Dairy", "Butter"},
                            {"Produce", "Lemons"}})
            items += catalogue::ItemRecord::make(c, i).bytes();
        files::writeAtomic(dir + catalogue::CategoryFile, categories);
        files::writeAtomic(dir + catalogue::ItemFile, items);
        startScreen(dir, {});
        form = &app->ImportRecipeForm;
    }
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }
    // Types the address and clicks Read, the way a user starts an import.
    void read(const std::string &address) {
        form->AddressEd.setText(address);
        form->ReadBtn.raise(ui::Event::Click);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> r;
        for (const auto &e : form->IngredientList.entries())
            r.push_back(e.text);
        return r;
    }
    recipe_import::ImportRecipeForm *form = nullptr;
};

// Each ingredient row shows the line, an arrow, then the matched catalogue entry, and an unmatched
// line gets the special category and a word from it. Clicking row 1 puts its word in the search
// box; searching and using the flour item remaps it, and row 3 is left out. The .rcp keeps each
// chosen item once, in list order, without left-out lines. The .txt keeps every original line plus
// the method, yield, times and source address.
TEST_F(ImportRecipeTest, ReadReviewAndSaveFromALoopbackPage) {
    LoopbackServer server;
    server.route("/loaf", {200, "", fixture("graph.html")});
    ASSERT_TRUE(app->menu.choose("mu_ImportRecipe"));
    EXPECT_TRUE(form->form.visible());
    read(server.url("/loaf"));
    EXPECT_EQ(form->NameEd.text(), "Lemon Drizzle Loaf & Glaze");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "2 1/2 cups all-purpose flour, sifted  ->  Baking\xB0 All-Purpose Flour",
                           "1 cup sugar  ->  Baking\xB0 Sugar", "3 large eggs  ->  Dairy\xB0 Eggs",
                           "2 lemons, zested and juiced  ->  Produce\xB0 Lemons",
                           "\xBD cup butter (softened)  ->  Dairy\xB0 Butter",
                           "a pinch of saffron  ->  special\xB0 saffron"}));
    EXPECT_EQ(form->MatchLabel.caption(), "5 of 6 ingredient lines matched to the catalogue");

    // Another item for the sugar line through the search, the lemons left out.
    form->IngredientList.setListIndex(1);
    form->IngredientList.raise(ui::Event::Click);
    EXPECT_EQ(form->SearchEd.text(), "sugar");
    form->SearchEd.setText("flour");
    form->SearchEd.raise(ui::Event::Change);
    form->UseItemBtn.raise(ui::Event::Click);
    form->IngredientList.setListIndex(3);
    form->LeaveOutBtn.raise(ui::Event::Click);
    EXPECT_EQ(lines()[3], "2 lemons, zested and juiced  ->  (left out)");

    form->NameEd.setText("Lemon: Loaf");
    form->SaveBtn.raise(ui::Event::Click);
    // The name rule of New Recipe; the flour once though two lines became it.
    EXPECT_EQ(files::readAll(dir + "Lemon- Loaf.rcp"),
              "Baking\xB0 All-Purpose Flour\r\nDairy\xB0 Eggs\r\nDairy\xB0 Butter\r\n"
              "special\xB0 saffron\r\n");
    EXPECT_EQ(files::readAll(dir + "Lemon- Loaf.txt"),
              "2 1/2 cups all-purpose flour, sifted\r\n1 cup sugar\r\n3 large eggs\r\n"
              "2 lemons, zested and juiced\r\n\xBD cup butter (softened)\r\na pinch of saffron\r\n"
              "\r\n1. Heat the oven to 180\xB0"
              "C and line a loaf tin.\r\n\r\n"
              "2. Beat the butter and sugar, then add the eggs one at a time.\r\n\r\n"
              "3. Fold in the flour and zest; bake for 90 minutes.\r\n"
              "\r\nYield: 1 loaf (8 slices)\r\nPrep 15 min, cook 1 hr 30 min, total 1 hr 45 min\r\n"
              "Source: " +
                  server.url("/loaf") + "\r\n");
    // After saving, the form hides and the app shows the recipe view with the new recipe selected
    // and its text in the editor.
    EXPECT_FALSE(form->form.visible());
    EXPECT_TRUE(app->recipeView());
    EXPECT_EQ(app->g.CurrentRecipe, "Lemon- Loaf");
    EXPECT_EQ(app->File1.currentText(), "Lemon- Loaf.rcp");
    EXPECT_EQ(app->EditorBox.text(), files::readAll(dir + "Lemon- Loaf.txt"));
}

// The transcript is cleared before each read, so only that read's message is searched, and every
// failed read leaves Save disabled. The /notes message is expected with the letters \r\n as they
// appear in the transcript. Plain names such as about.html are read as saved pages in the folder.
TEST_F(ImportRecipeTest, FailuresSayWhatWentWrongAndWriteNothing) {
    LoopbackServer server;
    server.route("/notes", {200, "", "just some notes"});
    files::writeAtomic(dir + "about.html", fixture("no_recipe.html"));
    files::writeAtomic(dir + "Toast.rcp", "");
    files::writeAtomic(dir + "toast.html", fixture("broken_json.html"));
    app->menu.choose("mu_ImportRecipe");
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/notes"), "This is not a web page (HTML):\\r\\n" + server.url("/notes")},
        {server.url("/gone"), "(HTTP 404 Not Found)"},
        {"about.html", "No recipe found on this page."},
        {"nowhere.html", "There is no saved page at"},
        {"ftp://127.0.0.1/x.html", "Only web addresses (http or https)"},
        {"", "Please type a web address or choose a saved page."},
    };
    for (const auto &[address, message] : cases) {
        transcript.str("");
        read(address);
        EXPECT_NE(transcript.str().find(message), std::string::npos) << transcript.str();
        EXPECT_FALSE(form->SaveBtn.enabled()) << address;
    }
    // A name in use is refused as Re-Name refuses it.
    read("toast.html");
    transcript.str("");
    // Toast.rcp already exists, so the save is refused: the empty Toast.rcp is untouched, no
    // Toast.txt is written, and the form stays open.
    form->SaveBtn.raise(ui::Event::Click);
    EXPECT_NE(transcript.str().find("There is already a recipe named Toast."), std::string::npos);
    EXPECT_EQ(files::readAll(dir + "Toast.rcp"), "");
    EXPECT_FALSE(files::exists(dir + "Toast.txt"));
    EXPECT_TRUE(form->form.visible());
}
