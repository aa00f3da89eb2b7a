// Today's list printed and copied, and the print options.
#include "output/output_commands.h"

#include "platform/text.h"
#include "settings/config_file.h"

#include <cstdint>
#include <limits>

namespace output {

namespace {

// While a list is printed or copied it has no current entry; a printout also shows the
// busy pointer. Both are put back however the command ends.
class ListAtWork {
  public:
    // The list loses its current entry while it is read, and a printout also shows the busy
    // pointer. The destructor repeats the reset and drops the pointer, so both are restored also
    // when building or sending throws.
    ListAtWork(ui::ListBox &list, ui::Form *busyForm) : list_(list), form_(busyForm) {
        list_.setListIndex(-1);
        if (form_) form_->setBusyPointer(true);
    }
    ~ListAtWork() {
        list_.setListIndex(-1);
        if (form_) form_->setBusyPointer(false);
    }
    // Not copyable, so exactly one destructor restores the list and the pointer.
    ListAtWork(const ListAtWork &) = delete;
    ListAtWork &operator=(const ListAtWork &) = delete;

  private:
    ui::ListBox &list_;
    ui::Form *form_;
};

} // namespace

bool Output::largePrint() const {
    // The menu check is read here, not the stored flag; toggleStored keeps the two in step.
    return v_.menu.item("MU_LP").checked;
}

PrintFont Output::font() const {
    return printFont(largePrint(), v_.menu.item("mu_FontToggle").checked);
}

ListHeader Output::header() const {
    // Built for each command, so the date is the day the command runs.
    return {s_.CurrentListName, s_.HostName, platform_.clock.today()};
}

PrintRun Output::newRun() {
    return PrintRun(platform_.printer, platform_.dialogs, v_.form, s_.DataPath);
}

void Output::inform(const std::string &message) {
    platform_.dialogs.message(
        {message, "Nothing to do!", platform::Buttons::OK, platform::Icon::Information});
}

bool Output::ask(const std::string &question, const std::string &title) {
    return platform_.dialogs.message({question, title, platform::Buttons::YesNo,
                                      platform::Icon::Question}) == platform::Answer::Yes;
}

void Output::Menu_Print_Click() {
    PrintRun run = newRun();
    // finish runs whether or not printListCommand sent anything.
    printListCommand(run);
    run.finish();
}

void Output::printListCommand(PrintRun &run) {
    // An empty list only brings the message; nothing reaches the run.
    if (v_.TmpList.count() == 0) {
        inform("Please build a list to print.");
        return;
    }
    PrintTempList(run);
}

std::optional<bool> Output::askIncludeCategories() {
    const auto answer =
        platform_.dialogs.message({"Include Category Names?", "Ready to print...",
                                   platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    if (answer == platform::Answer::Cancel) return std::nullopt;
    return answer == platform::Answer::Yes;
}

void Output::PrintTempList(PrintRun &run) {
    // The stored flag chooses one or two columns only when it is 'Y'; PrintTempList2Col always
    // prints two.
    printList(run, s_.config.flagIs(cfg::TwoColumns, 'Y'));
}

void Output::PrintTempList2Col(PrintRun &run) {
    printList(run, true);
}

void Output::printList(PrintRun &run, bool twoColumns) {
    const auto includeHeadings = askIncludeCategories();
    // Cancel ends the command before any busy pointer or layout. Yes or No only decide whether
    // headings are printed; each category still counts two lines.
    if (!includeHeadings) return;
    const ListPrintOptions options{header(), *includeHeadings,
                                   pageLength(largePrint(), s_.config.pageOffset()), font()};
    // Made after the question, so the busy pointer shows only while the printout is built and
    // sent.
    ListAtWork atWork(v_.TmpList, &v_.form);
    const auto &entries = v_.TmpList.entries();
    run.send(twoColumns ? listPrintout2Col(entries, options) : listPrintout(entries, options),
             s_.CurrentListName);
}

void Output::toggleStored(const char *menuItem, cfg::Field field) {
    // The new state is the inverse of the menu check, and storeFlag writes that state to the
    // settings.
    const bool on = !v_.menu.item(menuItem).checked;
    v_.menu.setChecked(menuItem, on);
    config_file::storeFlag(s_.DataPath, s_.config, field, on);
}

void Output::MU_LP_Click() {
    toggleStored("MU_LP", cfg::LargePrint);
}

void Output::mu_Print2Columns_Click() {
    toggleStored("mu_Print2Columns", cfg::TwoColumns);
}

void Output::movePageOffset(int by, const char *title) {
    // The offset is stored in 16 bits: at either end of that range it stays put rather
    // than wrapping round to a page length of the opposite sign.
    const int moved = s_.config.pageOffset() + by;
    // For example, 32766 + 2 = 32768 is outside the range, so the offset stays 32766. The settings
    // are still saved, and the message shows the unchanged value.
    if (moved >= std::numeric_limits<std::int16_t>::min() &&
        moved <= std::numeric_limits<std::int16_t>::max())
        s_.config.setPageOffset(moved);
    saveConfig_();
    platform_.dialogs.message({"Page length is offset from default by " +
                                   std::to_string(s_.config.pageOffset()) + " lines.",
                               title, platform::Buttons::OK, platform::Icon::Information});
}

void Output::mu_PrintLonger_Click() {
    movePageOffset(2, "Page Length Increased");
}

void Output::mu_PrintShorter_Click() {
    movePageOffset(-2, "Page Length Decreased");
}

void Output::mu_Clipboard_Click() {
    if (v_.TmpList.count() == 0) {
        inform("Please build a list to print.");
        return;
    }
    // No leaves the clipboard untouched.
    if (!ask("Copy " + s_.CurrentListName + " to the Windows Clipboard?", "Confirm")) return;
    if (s_.config.flagIs(cfg::TwoColumns, 'Y')) {
        // ClipBoard2Col asks nothing, since the empty check and the confirmation have already run
        // here.
        ClipBoard2Col();
        return;
    }
    std::string text;
    {
        // The inner block ends ListAtWork before the clipboard is changed; nullptr means no busy
        // pointer for a copy.
        ListAtWork atWork(v_.TmpList, nullptr);
        text = listClipboardText(v_.TmpList.entries(), header());
    }
    platform_.clipboard.clear();
    platform_.clipboard.setText(text);
}

void Output::ClipBoard2Col() {
    std::string text;
    {
        ListAtWork atWork(v_.TmpList, nullptr);
        text = listClipboardText2Col(v_.TmpList.entries(), header());
    }
    platform_.clipboard.clear();
    platform_.clipboard.setText(text);
}

} // namespace output
