// Saves the file layer writes in the background: a failure is reported as the same save
// done at once would have been, and the window then shows what the files hold.
#include "app/main_screen.h"
#include "platform/files.h"

namespace {

const std::string WritesCheckKey = "background writes";
constexpr double WritesCheckDelay = 0.05; // seconds between looks while writes are pending

} // namespace

void MainScreen::checkWritesSoon() {
    auto *later = platform_.deferred;
    if (!later) return; // without a timer (the driver) the caller waits for the writes
    later->callAfter(WritesCheckKey, WritesCheckDelay, [this] {
        if (files::writesPending())
            checkWritesSoon();
        else if (!ended_)
            reportFailedWrites();
    });
}

void MainScreen::reportFailedWrites() {
    const auto failed = files::takeFailedWrites();
    if (failed.empty()) return;
    for (const auto &f : failed)
        guard([&] { throw f.error; });
    // The steps recorded changes that never reached the disk.
    history.clear("a file could not be saved");
    guard([&] { showCatalogueFromDisk(); });
}
