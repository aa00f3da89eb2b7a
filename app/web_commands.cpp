// The main window's web page, browser, help and About commands.
#include "app/browser.h"
#include "app/main_screen.h"

#include "platform/data_location.h"

void MainScreen::connectWebHandlers() {
    using web::IndexMode;
    auto singlePage = [this] { webPages.makeSingleWebPage(); };
    auto indexOnly = [this] { webPages.MakeIndex(IndexMode::IndexOnly); };
    connect("mu_MakeWebPage_Click", singlePage);
    connect("btn_Web1_Click", singlePage);
    connect("mu_MakeWebAll_Click", indexOnly);
    connect("btn_WebIndex_Click", indexOnly);
    connect("mu_CurrentToAll_Click", [this] { webPages.MakeIndex(IndexMode::RestyleExisting); });
    connect("mu_MakeAll_Click", [this] { webPages.MakeIndex(IndexMode::AllPages); });
    connect("mu_Configuration_Click", [this] { mu_Configuration_Click(); });
    connect("btn_PageStyle_Click", [this] { mu_Configuration_Click(); });
    connect("MU_BrowseDefault_Click", [this] { MU_BrowseDefault_Click(); });
    connect("MU_HostBrowse_Click", [this] { MU_HostBrowse_Click(); });
    connect("MU_Inst_Click", [this] { MU_Inst_Click(); });
    connect("MU_About_Click", [this] { MU_About_Click(); });
}

void MainScreen::RunBrowser(const std::string &address) {
    browser::open(platform_.shell, platform_.dialogs, g.DataPath + browser::ScratchFileName,
                  address);
}

void MainScreen::MU_BrowseDefault_Click() {
    RunBrowser(browser::ProductPage);
}

void MainScreen::MU_HostBrowse_Click() {
    // The scratch file lies in the data folder, as for every other launch.
    RunBrowser(g.HostWebAddress);
}

std::string MainScreen::helpViewerFolder() const {
    // A portable copy keeps its programs with its data; an installed one in the
    // package's own folder.
    const auto exeFolder = data_location::executableFolder();
    const auto where = data_location::forExecutable(exeFolder);
    if (where.installed()) return data_location::helperFolder(where, exeFolder);
    return g.DataPath;
}

void MainScreen::showHelp(const std::string &page) {
    // Its name carries one trailing blank; whether it started is not examined.
    platform_.shell.execute(helpViewerFolder() + browser::HelpViewer + " ",
                            browser::helpParameters(g.DataPath, page));
}

void MainScreen::MU_Inst_Click() {
    showHelp("gc_help/help.htm");
}

void MainScreen::MU_About_Click() {
    platform_.dialogs.message({"Grocella! 3.2\r\n\r\nMade by " + std::string(MakerName) +
                                   "\r\n\r\nYour grocery catalogue, shopping lists and recipes, "
                                   "on paper and on the web.",
                               "About Grocella!", platform::Buttons::OK,
                               platform::Icon::Information, 1});
}

void MainScreen::mu_Configuration_Click() {
    styleWindow.form.raise(ui::Event::Load);
    platform_.forms.showModal(styleWindow);
}
