// Start-up and shutdown of the main window.
#include "app/main_screen.h"
#include "app/recipe_view.h"
#include "app/startup_reading.h"
#include "catalogue/data_setup.h"
#include "catalogue/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "settings/config_file.h"
#include "settings/moved_paths.h"

#include <cstdio>

namespace {

std::string dateText(const platform::Date &d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
    return buf;
}

} // namespace

void MainScreen::LoadConfig() {
    config = config_file::load(g.DataPath);
    // Paths written on a computer where the shared data folder lies elsewhere.
    moved_paths::relocate(config, g.DataPath);
    if (config.flagIs(cfg::ToolTips, 'N')) ClearToolTips();
}

void MainScreen::SaveConfig() {
    auto put = [&](cfg::Field field, double v) {
        config.setField(field, text::shortestDecimal(v).substr(0, 5));
    };
    put(cfg::WinHeight, form.height());
    put(cfg::WinWidth, form.width());
    put(cfg::WinTop, form.top());
    put(cfg::WinLeft, form.left());
    config_file::save(g.DataPath, config);
}

void MainScreen::Form_Load() {
    // Each step that reads or writes files runs in its own guard: a failing file is
    // reported and start-up goes on with what it has, so the window always opens.
    std::string folder(text::trim(applicationFolder_));
    g.DataPath = folder.ends_with('/') ? folder : folder + "/";
    g.HelpFile = g.DataPath + "groc30.hlp";
    config = ConfigRecord::defaults(g.DataPath);
    guard([&] { LoadConfig(); });
    form.setHeight(text::val(config.field(cfg::WinHeight)));
    form.setWidth(text::val(config.field(cfg::WinWidth)));
    form.setTop(text::val(config.field(cfg::WinTop)));
    form.setLeft(text::val(config.field(cfg::WinLeft)));

    platform_.forms.show(GC_QM_Splash);
    form.setVisible(false);

    g.HostName = MakerName;
    g.HostWebAddress = "https://www.quillmoor.example/";
    if (g.HostName != MakerName) {
        menu.setCaption("MU_HostBrowse", "Visit " + g.HostName + " Website");
        menu.setVisible("MU_HostBrowse", true);
    }
    CatList.clear();
    guard([&] { catalogue::SetUpDataFiles(platform_.dialogs, g.DataPath, 0); });
    // Pages go to "webpages/" of the data folder unless the user picks another folder, so
    // the first Save As opens there and not among the catalogue files. A folder that
    // cannot be made now is no fault yet: writing a page there reports it.
    try {
        files::ensureFolder(g.DataPath + "webpages/");
    } catch (const files::FileError &) {
    }
    g.CurrentListFile = g.DataPath + "My Shopping List.gcl";
    g.CurrentListName = "My Shopping List";
    // The title window stays up for two seconds of elapsed time while the window
    // system keeps processing events.
    auto &clock = platform_.clock;
    const double start = clock.elapsedSeconds();
    // Meanwhile the data folder's directory (old names renamed, the recipe list made from
    // it), today's list and the catalogue's items are read on threads of their own. Each
    // reading is used while its file or folder stays as it was read.
    StartupReading reading(g.DataPath, g.CurrentListFile, catalogue.path(catalogue::ItemFile));
    // Watching a folder of many thousands of files costs the system a pass over them: it
    // is paid while the title window is up. A notice before start-up has read everything
    // does no harm: what is read below is what is on disk, and later looks compare with it.
    watchDataFiles();
    while (clock.elapsedSeconds() - start <= 2.0)
        clock.pumpEvents();
    guard([&] {
        if (auto folder = reading.folder()) recipes.takeFolderScan(std::move(*folder));
    });
    platform_.forms.close(GC_QM_Splash);
    form.setVisible(true);

    form.setCaption(g.HostName + " presents - Grocella! 3.2");
    StatusBar1.setPanelText(3, dateText(clock.today()));
    guard([&] { catalogue.LoadCategoryList(); });
    if (auto items = reading.items()) catalogue.takeItemReading(std::move(*items));

    guard([&] { today.LoadListFile(reading.list()); });
    CatEdit.setText("");
    StdEdit.setText("");

    setOptionChecks();
    AdjustFonts();
    for (const char *name : recipeViewMenuItems)
        menu.setEnabled(name, false);
    Form_Resize();
    keepInStepWithDisk();
}

void MainScreen::setOptionChecks() {
    auto mirror = [&](cfg::Field field, const char *item) {
        if (config.flagIs(field, 'Y')) menu.setChecked(item, true);
        if (config.flagIs(field, 'N')) menu.setChecked(item, false);
    };
    mirror(cfg::ToolTips, "MU_TT");
    mirror(cfg::TwoColumns, "mu_Print2Columns");
    mirror(cfg::BoldFonts, "mu_FontToggle");
    mirror(cfg::ShowToolbar, "mu_ToolbarToggle");
    if (config.flagIs(cfg::ShowToolbar, 'Y')) Toolbar1.setVisible(true);
    if (config.flagIs(cfg::ShowToolbar, 'N')) Toolbar1.setVisible(false);
    mirror(cfg::LargePrint, "MU_LP");
}

void MainScreen::Form_Unload() {
    if (!saveInstructionsBeforeLeaving()) {
        cancelClose();
        return;
    }
    // Each save runs on its own, so a failure of the first does not lose the list.
    guard([&] { SaveConfig(); });
    leaveAfterSavingList();
    if (!ended_) cancelClose();
}

void MainScreen::MU_File_Exit_Click() {
    if (saveInstructionsBeforeLeaving()) leaveAfterSavingList();
}

// Typed instructions are written when the program ends, as when another recipe is
// selected; when they cannot be, the error is reported and the user chooses to stay or
// to leave without them.
bool MainScreen::saveInstructionsBeforeLeaving() {
    bool saved = false;
    guard([&] {
        recipes.saveChangedInstructions();
        saved = true;
    });
    if (saved) return true;
    auto answer = platform_.dialogs.message(
        {"The instructions of " + g.CurrentRecipe + " could not be saved." +
             "\r\n\r\nClose Grocella! anyway? The changes to the instructions will be lost.",
         "Instructions Not Saved", platform::Buttons::YesNo, platform::Icon::Exclamation, 2});
    return answer == platform::Answer::Yes;
}

std::vector<std::string> MainScreen::endUnattended() {
    std::vector<std::string> failures;
    auto attempt = [&](const std::string &what, const std::function<void()> &save) {
        try {
            save();
        } catch (...) {
            const errors::Report report = errors::reportOfCurrent();
            failures.push_back(what + " not saved: error " + std::to_string(report.number) + " " +
                               report.description);
        }
    };
    attempt("recipe instructions " + recipes.instructionFile(g.CurrentRecipe),
            [&] { recipes.saveChangedInstructions(); });
    attempt("settings " + g.DataPath + "gc32.cfg", [&] { SaveConfig(); });
    attempt("today's list " + g.CurrentListFile, [&] { today.SaveListFile(); });
    form.setVisible(false);
    ended_ = true;
    return failures;
}

// Ends the program once today's list is saved. When it cannot be saved the error is
// reported and the user chooses: stay, with the list still on screen, or leave without it.
void MainScreen::leaveAfterSavingList() {
    bool saved = false;
    guard([&] {
        today.SaveListFile();
        saved = true;
    });
    if (!saved) {
        auto answer = platform_.dialogs.message(
            {"Today's list could not be saved to " + g.CurrentListFile +
                 "\r\n\r\nClose Grocella! anyway? The changes to the list will be lost.",
             "List Not Saved", platform::Buttons::YesNo, platform::Icon::Exclamation, 2});
        if (answer != platform::Answer::Yes) return;
    }
    form.setVisible(false);
    ended_ = true;
}
