// The print preview of a 20,000-entry list, as the user waits for it: the command's
// layout of the list (the question answered by script), the real preview window made
// and shown off screen, and every page it shows painted. Prints figures.
#include "bench/data_folder.h"
#include "bench/support.h"
#include "gui/print_preview_view.h"
#include "platform/qt/print_preview_dialog.h"

#include <QApplication>
#include <QPrintPreviewWidget>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int Runs = 5;

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const std::string folder = bench::temporaryFolder("preview");
    bench::makeDataFolder(folder, {500, 30000, 20000});
    auto app = bench::startApp(folder);
    auto &screen = *app->screen;
    qtui::QtForms forms;
    std::vector<double> ms;
    int pages = 0;
    for (int i = 0; i <= Runs; ++i) {
        headless::ScriptedAnswer yes;
        yes.button = platform::Answer::Yes; // category names
        app->platform.dialogs.queue(yes);
        const auto start = bench::Clock::now();
        screen.menu.choose("mu_PrintPreview");
        std::unique_ptr<QWidget> view(
            gui::makePrintPreviewView(screen.output.preview, forms, nullptr));
        auto *dialog = static_cast<qtui::PrintPreviewDialog *>(view.get());
        dialog->show();
        QCoreApplication::processEvents();
        pages = dialog->pages()->pageCount();
        if (i > 0) ms.push_back(bench::millisecondsSince(start)); // the first run warms up
        view.reset();
        forms.close(screen.output.preview);
    }
    std::printf(
        "preview of a list of %d entries (%zu documents, %d pages) opened  median=%8.1f ms\n",
        screen.TmpList.count(), screen.output.preview.documents.size(), pages, bench::median(ms));
    std::filesystem::remove_all(folder);
}
