// The main window as a model: its controls, menus and toolbar, and the handlers of the
// events the user raises on them. The Qt window and the headless driver both drive it.
#pragma once

#include "app/config_record.h"
#include "app/globals.h"
#include "catalogue/catalogue.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "shopping_list/today_list.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class MainScreen {
  public:
    MainScreen(platform::Platform &platform, std::string applicationFolder);

    // --- Controls ---
    ui::Form form{"MainScreen"};
    ui::MenuBar menu{"MenuBar"};
    ui::Toolbar Toolbar1{"Toolbar1"};
    ui::ListBox StdList{"StdList", true};
    ui::ListBox CatList{"CatList", true};
    ui::ListBox TmpList{"TmpList", true, true};
    ui::TextBox EditorBox{"EditorBox"};
    ui::Frame MacroFrame{"MacroFrame"};
    ui::Button NewRecipeButton{"NewRecipeButton"};
    ui::Button DeleteRecipe{"DeleteRecipe"};
    ui::Button SaveMacro{"SaveMacro"};
    ui::Button RunMacro{"RunMacro"};
    ui::Button btn_Web1{"btn_Web1"};
    ui::Button btn_WebIndex{"btn_WebIndex"};
    ui::Button btn_PageStyle{"btn_PageStyle"};
    ui::Label Label2{"Label2"};
    ui::FileListBox File1{"File1"};
    ui::Frame MoveBox{"MoveBox"};
    ui::Button ChangeName{"ChangeName"};
    ui::Button DeleteItem{"DeleteItem"};
    ui::Button MoveCancel{"MoveCancel"};
    ui::TextBox MoveEd{"MoveEd"};
    ui::Label Label1{"Label1"};
    ui::TextBox CatEdit{"CatEdit"};
    ui::TextBox StdEdit{"StdEdit"};
    ui::TextBox TmpEdit{"TmpEdit"};
    ui::StatusBar StatusBar1{"StatusBar1"};

    // The opening title window and its label.
    ui::Form GC_QM_Splash{"GC_QM_Splash"};
    ui::Label SplashLabel{"Label1"};

    // --- State ---
    Globals g;
    ConfigRecord config;
    catalogue::Catalogue catalogue;
    shopping_list::TodayList today;
    bool ended() const { return ended_; }

    // --- Start and end ---
    void Form_Load();
    void Form_Unload();
    void MU_File_Exit_Click();
    // The end a signal or the session's end asks for: the close box's saves, with no
    // question and no dialog, since no one may be there to answer. Returns the reports
    // of the saves that failed.
    std::vector<std::string> endUnattended();

    // --- Events ---
    // A menu item chosen; false when the item has no command yet.
    bool menuClick(const std::string &name);
    bool hasMenuCommand(const std::string &name) const { return menuCommands_.count(name) != 0; }
    // A toolbar button clicked; false when its command does not exist yet.
    bool Toolbar1_ButtonClick(const std::string &key);
    bool hasToolbarCommand(const std::string &key) const;
    // A button of the window clicked; false when it has no command yet.
    bool buttonClick(const std::string &name);
    bool hasButtonCommand(const std::string &name) const {
        return buttonCommands_.count(name) != 0;
    }
    // List events; the current entry is already set for a click or double-click.
    void listClick(const std::string &list);
    void listDblClick(const std::string &list);
    void listKeyDown(const std::string &list, int keyCode);
    void listKeyPress(const std::string &list, int character);
    void listMouseDown(const std::string &list, int button); // 1 left, 2 right
    void Form_Resize();
    // Commands that serve both views tell them apart by whether File1 is shown, which it
    // is exactly when its frame is.
    bool recipeView() const { return MacroFrame.visible() && File1.visible(); }

    // --- Window operations ---
    void AdjustFonts();
    void ClearToolTips();
    void SaveConfig();

    // Every control of the window, for lookups by name and the options that walk them.
    const std::vector<ui::Control *> &controls() const { return controls_; }
    ui::Control *control(const std::string &name) const;
    ui::ListBox *listBox(const std::string &name);

    // Runs one user action: a file error is reported and the application goes on.
    void guard(const std::function<void()> &action);

  private:
    void buildControls();
    void buildMenus();
    void buildToolbar();
    void buildCommands();
    // The menu item a toolbar key runs in the current view; nothing for an unknown key.
    const char *toolbarMenuItem(const std::string &key) const;
    void showItemLists();
    void showRecipeCollection();
    void toggleBoldFonts();
    void toggleToolbar();
    void toggleToolTips();
    void LoadConfig();
    void setOptionChecks();
    void SetUpDataFiles(int mergeWithoutAsking);
    void exportCatalogue();
    void importCatalogue();
    void rereadThenWrite(std::string_view field, bool value);
    void leaveAfterSavingList();

    platform::Platform &platform_;
    std::string applicationFolder_;
    bool ended_ = false;
    std::vector<ui::Control *> controls_;
    std::unordered_map<std::string, std::function<void()>> menuCommands_;
    std::unordered_map<std::string, std::function<void()>> buttonCommands_;
};
