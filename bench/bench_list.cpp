// bench_list [--usual] [--ten]: today's list at size: loading and saving a list of 20,000
// entries (200,000 at ten times), and adding catalogue items one by one to it (each add
// with its duplicate test and CenterOn). Prints figures.
#include "app/main_screen.h"
#include "bench/data_folder.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    std::vector<double> ms;
    void print(const char *what) {
        std::sort(ms.begin(), ms.end());
        double total = 0;
        for (double v : ms)
            total += v;
        std::printf("%-44s runs=%-5zu median=%8.3f ms  mean=%8.3f ms  max=%8.3f ms\n", what,
                    ms.size(), ms[ms.size() / 2], total / static_cast<double>(ms.size()),
                    ms.back());
    }
};

// Puts one catalogue item into StdList under its category and adds it as a double-click
// does; only the add itself is timed.
double addItem(MainScreen &app, std::string_view record) {
    app.CatEdit.setText(std::string(catalogue::categoryOf(record)));
    app.StdList.clear();
    app.StdList.addItem(std::string(catalogue::itemOf(record)));
    app.StdList.setListIndex(0);
    auto start = Clock::now();
    app.StdList.raise(ui::Event::DblClick);
    return msSince(start);
}

int measure(const bench::Scale &scale) {
    const int ListEntries = scale.size.listEntries;
    constexpr int Adds = 2000;
    const std::string folder = bench::temporaryFolder("list");
    bench::makeDataFolder(folder, {scale.size.categories, ListEntries + Adds, ListEntries, 0});

    std::ostringstream transcript;
    headless::HeadlessPlatform platform(transcript, folder);
    MainScreen app(platform.platform, folder);
    app.Form_Load();
    std::printf("%s scale: list of %d entries, %d catalogue items\n", scale.name,
                app.TmpList.count(), ListEntries + Adds);

    Figures load, save;
    for (int run = 0; run < 10; ++run) {
        app.TmpList.clear();
        auto start = Clock::now();
        app.today.LoadListFile();
        load.ms.push_back(msSince(start));
        start = Clock::now();
        app.today.SaveListFile();
        save.ms.push_back(msSince(start));
    }
    load.print("LoadListFile");
    save.print("SaveListFile (with fsync)");

    // New items: the catalogue records after those that made the list.
    files::RecordFile items(folder + catalogue::ItemFile, catalogue::ItemRecordLength);
    Figures added, duplicates;
    for (int i = 0; i < Adds; ++i)
        added.ms.push_back(addItem(app, items.view(static_cast<std::size_t>(ListEntries + i + 1))));
    std::printf("list now holds %d entries\n", app.TmpList.count());
    added.print("add a new catalogue item");
    // Items already on the list: the duplicate test finds them, CenterOn walks to them.
    for (int i = 0; i < Adds; ++i)
        duplicates.ms.push_back(addItem(app, items.view(static_cast<std::size_t>(i * 10 + 1))));
    std::printf("list still holds %d entries\n", app.TmpList.count());
    duplicates.print("add an item that is already listed");

    std::filesystem::remove_all(folder);
    return transcript.str().find("\nerror ") == std::string::npos ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    int status = 0;
    for (const auto &scale : bench::scalesFromArguments(argc, argv))
        status |= measure(scale);
    return status;
}
