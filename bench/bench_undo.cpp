// Undo and redo at size: Clear List on a list of 20,000 entries and Delete Category over a
// catalogue of 30,000 items, each taken back and done again; then the memory a hundred
// steps hold. Prints figures.
#include "bench/data_folder.h"
#include "bench/support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

void queueYes(bench::StartedApp &app, int times) {
    for (int i = 0; i < times; ++i) {
        headless::ScriptedAnswer yes;
        yes.button = platform::Answer::Yes;
        app.platform.dialogs.queue(yes);
    }
}

// Times `rounds` undos and redos of the step just made.
void timeUndoRedo(MainScreen &screen, const char *what, int rounds) {
    std::vector<double> undo, redo;
    for (int i = 0; i < rounds; ++i) {
        auto start = bench::Clock::now();
        screen.menu.choose("mu_Undo");
        undo.push_back(bench::millisecondsSince(start));
        start = bench::Clock::now();
        screen.menu.choose("mu_Redo");
        redo.push_back(bench::millisecondsSince(start));
    }
    std::printf("%-40s undo median=%7.3f ms  redo median=%7.3f ms  (%d runs)\n", what,
                bench::median(undo), bench::median(redo), rounds);
}

// Runs the figures in `folder`, which it removes at the end; false on an error report.
bool run(const std::string &folder) {
    bench::makeDataFolder(folder, {500, 30000, 20000});
    auto app = bench::startApp(folder);
    MainScreen &screen = *app->screen;
    std::printf("list of %d entries, %d categories\n", screen.TmpList.count(),
                screen.CatList.count());

    queueYes(*app, 1);
    screen.menu.choose("mu_ClearList");
    timeUndoRedo(screen, "Clear List, 20,000 entries", 20);
    screen.menu.choose("mu_Undo");

    screen.CatList.setListIndex(0);
    screen.CatList.raise(ui::Event::Click);
    queueYes(*app, 2);
    screen.menu.choose("mu_DeleteCategory");
    timeUndoRedo(screen, "Delete Category, 30,000 items", 20);

    // A hundred steps of entries removed and ticked and categories deleted.
    for (int i = 0; screen.history.steps() < undo::History::Limit; ++i) {
        if (i % 10 == 0) {
            screen.CatList.setListIndex(0);
            screen.CatList.raise(ui::Event::Click);
            queueYes(*app, 2);
            screen.menu.choose("mu_DeleteCategory");
        } else if (i % 2 == 0) {
            screen.TmpList.setListIndex(i % screen.TmpList.count());
            screen.TmpList.raise(ui::Event::KeyDown, 46);
        } else {
            const int k = i % screen.TmpList.count();
            screen.TmpList.tickByUser(k, !screen.TmpList.ticked(k));
        }
    }
    std::printf("%zu steps hold %.2f MiB\n", screen.history.steps(),
                static_cast<double>(screen.history.memoryUse()) / (1024.0 * 1024.0));

    std::filesystem::remove_all(folder);
    return app->transcript.str().find("\nerror ") == std::string::npos;
}

} // namespace

// Every file an undo or redo writes is forced to disk, whose speed the figures on disk
// depend on; in memory (/dev/shm, where forcing costs nothing) they show the work itself.
int main() {
    std::printf("-- data folder on disk\n");
    bool ok = run(bench::temporaryFolder("undo"));
    std::string memory = "/dev/shm/grocella-bench-undo-XXXXXX";
    if (::mkdtemp(memory.data())) {
        std::printf("-- data folder in memory\n");
        ok = run(memory + "/") && ok;
    }
    return ok ? 0 : 1;
}
