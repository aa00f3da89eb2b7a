// The print preview: the Print command of the current view run up to the printer, its
// printouts shown instead of printed.
#include "output/output_commands.h"

namespace output {

void Output::mu_PrintPreview_Click(bool recipeView) {
    Printout documents;
    PrintRun run = newRun();
    run.collectInto(documents);
    if (recipeView)
        printRecipeCommand(run);
    else
        printListCommand(run);
    // A message said there is nothing to print, or the user cancelled a question.
    if (documents.empty()) return;
    if (preview.form.visible()) platform_.forms.close(preview);
    preview.documents = std::move(documents);
    preview.printoutName = run.printoutName();
    platform_.forms.showModal(preview);
}

void Output::printFromPreview() {
    PrintRun run = newRun();
    if (!run.send(preview.documents, preview.printoutName)) return;
    run.finish();
    platform_.forms.close(preview);
}

} // namespace output
