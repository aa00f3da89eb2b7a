// The printing and clipboard commands: today's list printed in one or two columns, the
// print options, the list copied to the clipboard, and the selected recipe printed or
// copied. The layouts are the pure builders beside this; these commands ask the
// questions, show the busy pointer and talk to the printer, the clipboard and the files.
#pragma once

#include "output/list_layout.h"
#include "output/print_preview.h"
#include "output/print_run.h"
#include "output/word_wrap.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "settings/config_record.h"

#include <functional>
#include <string>

namespace output {

// The controls of the main window the commands read and write.
struct OutputView {
    ui::ListBox &TmpList;
    ui::TextBox &EditorBox;
    ui::Form &form;
    ui::MenuBar &menu; // the checks of "Large Print", "Bold Fonts" and "Print 2 Columns"
};

// The run-wide values the commands read, and the settings they read and change.
struct OutputState {
    const std::string &DataPath;
    const std::string &CurrentListName;
    const std::string &HostName;
    const std::string &CurrentRecipe;
    ConfigRecord &config;
};

class Output {
  public:
    // `saveConfig` is the main window's SaveConfig, which also records its geometry.
    Output(OutputView view, OutputState state, platform::Platform &platform,
           std::function<void()> saveConfig)
        : v_(view), s_(state), platform_(platform), saveConfig_(std::move(saveConfig)),
          preview(platform.dialogs) {
        preview.connect("PrintButton_Click", [this] { printFromPreview(); });
    }

    // Printing today's list.
    void Menu_Print_Click();
    void PrintTempList(PrintRun &run);
    void PrintTempList2Col(PrintRun &run);

    // Print options.
    void MU_LP_Click();
    void mu_Print2Columns_Click();
    void mu_PrintLonger_Click();
    void mu_PrintShorter_Click();

    // Today's list on the clipboard.
    void mu_Clipboard_Click();
    void ClipBoard2Col();

    // The selected recipe.
    void mu_PrintRecipe_Click();
    // Prints `text` word-wrapped, then ends the document. False when the command must end.
    bool SimplePrint(PrintRun &run, std::string_view text, const WrapOptions &options);
    void mu_ClipNotes_Click();

    // Shows in `preview` the pages the Print command of the current view would print,
    // after the same messages and questions; nothing when that command would print nothing.
    void mu_PrintPreview_Click(bool recipeView);
    // The preview's Print button: its pages printed, the preview closed after.
    void printFromPreview();

  private:
    // The Print commands up to the printer: their messages and questions, then the
    // printouts sent through `run`.
    void printListCommand(PrintRun &run);
    void printRecipeCommand(PrintRun &run);
    bool largePrint() const;
    PrintFont font() const;
    ListHeader header() const;
    PrintRun newRun();
    // Asks "Include Category Names?"; nothing on Cancel, else whether the answer was Yes.
    std::optional<bool> askIncludeCategories();
    void printList(PrintRun &run, bool twoColumns);
    void inform(const std::string &message);
    bool ask(const std::string &question, const std::string &title);
    // Inverts a menu check and stores it in its field, re-reading the settings file first
    // so that only this field changes.
    void toggleStored(const char *menuItem, cfg::Field field);
    void movePageOffset(int by, const char *title);

    OutputView v_;
    OutputState s_;
    platform::Platform &platform_;
    std::function<void()> saveConfig_;

  public:
    // The print preview window.
    PrintPreview preview;
};

} // namespace output
