// bench_startup [GROCELLA]: start-up and category-click times of the window models on a
// large data folder, and the resident memory of the real application showing that folder.
// Prints figures only; nothing is asserted.
//
// GROCELLA is the path of the Qt executable; by default the one in the build's app/
// folder beside this program's bench/ folder. The memory figure is skipped when it is
// missing.
#include "app/main_screen.h"
#include "bench/data_folder.h"
#include "bench/support.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::median;
using bench::millisecondsSince;
using bench::startApp;

void benchStartup(const std::string &folder) {
    // The first start also writes the new gc32.cfg.
    auto t0 = Clock::now();
    auto first = startApp(folder);
    const double firstMs = millisecondsSince(t0);
    std::printf("categories listed: %d\n", first->screen->CatList.count());
    // Anything the start-up reported besides the title window (an error report, a
    // message) would spoil the figures.
    std::istringstream reported(first->transcript.str());
    for (std::string line; std::getline(reported, line);)
        if (!line.starts_with("form GC_QM_Splash"))
            std::printf("start-up reported: %s\n", line.c_str());
    first.reset();

    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
        auto t = Clock::now();
        auto s = startApp(folder);
        times.push_back(millisecondsSince(t));
    }
    std::printf("start-up to a filled window, first start:      %8.2f ms\n", firstMs);
    std::printf("start-up to a filled window, median of %zu:     %8.2f ms (aim < 50 ms)\n",
                times.size(), median(times));
}

void benchCategoryClick(const std::string &folder) {
    auto s = startApp(folder);
    MainScreen &screen = *s->screen;
    const int categories = screen.CatList.count();
    if (categories == 0) return;

    // One warm-up click, then every category in turn, several rounds.
    screen.CatList.setListIndex(0);
    screen.CatList.raise(ui::Event::Click);
    const int rounds = 3;
    std::size_t shown = 0;
    double worst = 0;
    auto t0 = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < categories; ++i) {
            auto t = Clock::now();
            screen.CatList.setListIndex(i);
            screen.CatList.raise(ui::Event::Click);
            worst = std::max(worst, millisecondsSince(t));
            shown += static_cast<std::size_t>(screen.StdList.count());
        }
    }
    const int clicks = rounds * categories;
    std::printf("category click (LoadItemList), mean of %d:   %8.3f ms (aim < 5 ms)\n", clicks,
                millisecondsSince(t0) / clicks);
    std::printf("category click, slowest:                       %8.3f ms\n", worst);
    std::printf("items shown per click, mean:                   %8.1f\n",
                static_cast<double>(shown) / clicks);
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

// Runs a copy of the application in a folder holding the large catalogue, on the offscreen
// platform, and reads its resident memory once the main window shows.
void benchMemory(const std::string &folder, const std::string &grocella) {
    if (!fs::exists(grocella)) {
        std::printf("resident memory of grocella: skipped, no executable at %s\n",
                    grocella.c_str());
        return;
    }
    const std::string appDir = bench::temporaryFolder("memory");
    const std::string exe = appDir + "grocella";
    fs::copy_file(grocella, exe);
    fs::copy_file(folder + catalogue::CategoryFile, appDir + catalogue::CategoryFile);
    fs::copy_file(folder + catalogue::ItemFile, appDir + catalogue::ItemFile);

    std::fflush(stdout); // the child must not print our buffered figures again
    pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        return;
    }
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Keep the application's own messages out of the figures.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(exe.c_str(), exe.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(4));
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
        std::printf("resident memory of grocella: not measured, it ended early (status %d)\n",
                    status);
    } else {
        long kib = residentKiB(pid);
        std::printf("resident memory of grocella with its window:   %8.1f MiB (aim < 50 MiB)\n",
                    kib / 1024.0);
        // The settings file appears once the start-up has run.
        if (!fs::exists(appDir + "gc32.cfg"))
            std::printf("  (grocella had not written gc32.cfg: its start-up may not have run)\n");
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    fs::remove_all(appDir);
}

std::string defaultGrocella() {
    std::error_code ec;
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "grocella";
    return (self.parent_path().parent_path() / "app" / "grocella").string();
}

} // namespace

int main(int argc, char **argv) {
    const std::string grocella = argc > 1 ? argv[1] : defaultGrocella();
    const bench::DataFolderSize size; // 500 categories, 30,000 items
    const std::string folder = bench::temporaryFolder("startup");
    bench::makeDataFolder(folder, size);
    std::printf("data folder: %d categories, %d items (%llu bytes of items)\n", size.categories,
                size.items,
                static_cast<unsigned long long>(files::length(folder + catalogue::ItemFile)));

    benchStartup(folder);
    benchCategoryClick(folder);
    benchMemory(folder, grocella);
    fs::remove_all(folder);
}
