// The selected recipe printed from its text box, or copied from its saved file.
#include "output/output_commands.h"

#include "platform/files.h"
#include "recipes/recipe_names.h"
#include "platform/text.h"

namespace output {

namespace {

// The busy pointer for the length of the recipe printout, put back however it ends.
class BusyPointer {
  public:
    explicit BusyPointer(ui::Form &form) : form_(form) { form_.setBusyPointer(true); }
    ~BusyPointer() { form_.setBusyPointer(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

  private:
    ui::Form &form_;
};

} // namespace

bool Output::SimplePrint(PrintRun &run, std::string_view text, const WrapOptions &options) {
    return run.send(wrappedPrintout(text, options), s_.CurrentRecipe);
}

void Output::mu_PrintRecipe_Click() {
    PrintRun run = newRun();
    printRecipeCommand(run);
    run.finish();
}

void Output::printRecipeCommand(PrintRun &run) {
    if (text::isBlank(s_.CurrentRecipe)) {
        inform("Please select a recipe to print.");
        return;
    }
    const auto answer = platform_.dialogs.message(
        {s_.CurrentRecipe + "\r\n\r\n...do you want to print your shopping list too?",
         "Ready to print recipe...", platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    if (answer == platform::Answer::Cancel) return;
    BusyPointer busy(v_.form);
    const bool large = largePrint();
    WrapOptions options;
    options.topLines = 2;
    options.margin = 5;
    options.width = large ? 60 : 70;
    options.pageLines = pageLength(large, s_.config.pageOffset());
    options.font = font();
    // A recipe that could not be printed ends the command: its list is not printed alone.
    if (SimplePrint(run, v_.EditorBox.text(), options) && answer == platform::Answer::Yes)
        PrintTempList(run);
}

void Output::mu_ClipNotes_Click() {
    if (text::isBlank(s_.CurrentRecipe)) {
        inform("Please select a recipe...");
        return;
    }
    if (!ask("Copy " + s_.CurrentRecipe + " to the Windows Clipboard?", "Copy recipe to clipboard"))
        return;
    const std::string path = recipes::instructionFile(s_.DataPath, s_.CurrentRecipe);
    // The instructions as last saved; a recipe without its file gets an empty one.
    files::ensureExists(path);
    const std::string notes = files::readAll(path);
    platform_.clipboard.clear();
    platform_.clipboard.setText(notes);
}

} // namespace output
