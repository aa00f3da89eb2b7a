// The main window's commands that make web pages: the selected recipe's page, and the
// index of a folder's recipe pages, optionally writing those pages first.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "settings/config_record.h"

#include <functional>
#include <string>

namespace web {

// What MakeIndex links and writes.
enum class IndexMode {
    IndexOnly,       // links the recipes whose page is in the folder; writes no page
    RestyleExisting, // the same, rewriting each linked page in the current style
    AllPages,        // links and writes every recipe's page
};

// The controls of the main window the commands read and select.
struct PageCommandView {
    ui::ListBox &File1;
    ui::Form &form;
    ui::StatusBar &StatusBar1; // its first panel tells how far a long page run has come
};

// The run-wide values the commands read and write.
struct PageCommandState {
    const std::string &DataPath;
    std::string &CurrentRecipe;
    std::string &PageFolder;
    ConfigRecord &config;
};

class WebPages {
  public:
    using Browse = std::function<void(const std::string &address)>;

    WebPages(PageCommandView view, PageCommandState state, platform::Dialogs &dialogs,
             Browse runBrowser)
        : v_(view), s_(state), dialogs_(dialogs), runBrowser_(std::move(runBrowser)) {}

    // Make Single Web Page: the selected recipe's page in a folder the user picks,
    // then shown in the browser.
    void makeSingleWebPage();
    // The index page of the folder the user picks, then shown in the browser.
    void MakeIndex(IndexMode mode);

  private:
    // The Save As dialog that picks the folder; false when cancelled. Sets PageFolder
    // and WebFolder.
    bool folderDialog(const std::string &proposedName);

    PageCommandView v_;
    PageCommandState s_;
    platform::Dialogs &dialogs_;
    Browse runBrowser_;
};

} // namespace web
