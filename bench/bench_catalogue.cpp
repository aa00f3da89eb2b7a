// bench_catalogue: times of the whole-catalogue operations on large catalogues: the
// upgrade merge, the purge, export and import, and renaming a large category. Prints
// figures only; nothing is asserted.
#include "app/main_screen.h"
#include "bench/data_folder.h"
#include "bench/support.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/records.h"
#include "exchange/exchange_format.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::median;
using bench::startApp;

// Each benchmark repeats its setup and its timed work this many times and reports over all the
// runs.
constexpr int Runs = 7;

// Wall time of one call of work in milliseconds, kept as a double so times under a millisecond
// keep their fraction.
double millisecondsOf(const std::function<void()> &work) {
    auto t0 = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Prints one line: the label padded to 52 columns, the median and the slowest run. Dereferencing
// max_element needs a non-empty times, and every caller passes Runs figures.
void report(const char *what, const std::vector<double> &times) {
    std::printf("%-52s %8.2f ms median of %zu, slowest %8.2f ms (aim < 100 ms)\n", what,
                median(times), times.size(), *std::max_element(times.begin(), times.end()));
}

// A scripted press of button a, queued before a menu choice so that the confirmation the command
// raises is answered without anyone at the keyboard.
headless::ScriptedAnswer button(platform::Answer a) {
    headless::ScriptedAnswer answer;
    answer.button = a;
    return answer;
}

// A scripted answer of kind Input carrying text, for a dialog that asks for a typed value such as
// a new category name.
headless::ScriptedAnswer input(const std::string &text) {
    headless::ScriptedAnswer answer;
    answer.kind = headless::ScriptedAnswer::Kind::Input;
    answer.text = text;
    return answer;
}

// A 30,000-item catalogue, and ".new" files of 30,000 items of which half are already
// in it (the other half new), with categories likewise.
void benchMerge() {
    const std::string folder = bench::temporaryFolder("merge");
    bench::makeDataFolder(folder, {1000, 30000, 0});
    const std::string items = files::readAll(folder + catalogue::ItemFile);
    const std::string categories = files::readAll(folder + catalogue::CategoryFile);
    // The first 15,000 records of the item file are copied byte for byte, so that half of the new
    // file is already in the catalogue.
    std::string newItems = items.substr(0, 15000 * catalogue::ItemRecordLength);
    // The 15,000 new items are spread over 200 new categories by i % 200; item 437, for example,
    // goes under "Delivered 37".
    for (int i = 0; i < 15000; ++i)
        newItems += catalogue::ItemRecord::make("Delivered " + std::to_string(i % 200),
                                                "New item " + std::to_string(i))
                        .bytes();
    // The first 500 category records are kept and 200 new ones are appended, mirroring the item
    // file.
    std::string newCategories = categories.substr(0, 500 * catalogue::CategoryRecordLength);
    for (int c = 0; c < 200; ++c)
        newCategories += text::fixed30("Delivered " + std::to_string(c));

    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // Each run restores the catalogue and writes the .new files again, because the merge
        // rewrites the catalogue and the timed step removes the .new files; only the merge and the
        // removals are timed.
        files::writeAtomic(folder + catalogue::ItemFile, items);
        files::writeAtomic(folder + catalogue::CategoryFile, categories);
        files::writeAtomic(folder + catalogue::ItemNewFile, newItems);
        files::writeAtomic(folder + catalogue::CategoryNewFile, newCategories);
        times.push_back(millisecondsOf([&] {
            catalogue::mergeRecordFile(folder + catalogue::ItemFile,
                                       folder + catalogue::ItemNewFile,
                                       catalogue::ItemRecordLength);
            files::remove(folder + catalogue::ItemNewFile);
            catalogue::mergeRecordFile(folder + catalogue::CategoryFile,
                                       folder + catalogue::CategoryNewFile,
                                       catalogue::CategoryRecordLength);
            files::remove(folder + catalogue::CategoryNewFile);
        }));
    }
    // Both files hold fixed-length records, so the file length divided by the record length gives
    // the record count.
    std::printf("merged items: %llu records after merging 30,000 into 30,000\n",
                static_cast<unsigned long long>(files::length(folder + catalogue::ItemFile) /
                                                catalogue::ItemRecordLength));
    report("upgrade merge, 30,000 new items (half present)", times);
    fs::remove_all(folder);
}

// A 30,000-item catalogue of 1,000 categories of which 100 have been deleted.
void benchPurge() {
    const std::string folder = bench::temporaryFolder("purge");
    bench::makeDataFolder(folder, {1000, 30000, 0});
    const std::string items = files::readAll(folder + catalogue::ItemFile);
    // Dropping the first 100 category records leaves their items without a category, which matches
    // the 100 deleted categories in the comment above.
    const std::string categories = files::readAll(folder + catalogue::CategoryFile)
                                       .substr(100 * catalogue::CategoryRecordLength);
    std::vector<double> times;
    std::size_t kept = 0;
    for (int run = 0; run < Runs; ++run) {
        files::writeAtomic(folder + catalogue::ItemFile, items);
        files::writeAtomic(folder + catalogue::CategoryFile, categories);
        // The app is started after the files are restored, so each purge reads the full catalogue;
        // the queued Yes answers the purge's confirmation.
        auto s = startApp(folder);
        s->platform.dialogs.queue(button(platform::Answer::Yes));
        times.push_back(millisecondsOf([&] { s->screen->menu.choose("MU_Purge"); }));
        // The count is taken on every run, and the last run's count is the one printed.
        kept = files::length(folder + catalogue::ItemFile) / catalogue::ItemRecordLength;
    }
    std::printf("purge kept %zu of 30,000 items\n", kept);
    report("purge, 30,000 items of 1,000 categories", times);
    fs::remove_all(folder);
}

void benchExportImport() {
    const std::string folder = bench::temporaryFolder("exchange");
    bench::makeDataFolder(folder, {500, 30000, 0});
    // The app is started only once; each run's export and import act on the same folder one after
    // the other.
    auto s = startApp(folder);
    std::vector<double> exports, imports, both;
    for (int run = 0; run < Runs; ++run) {
        s->platform.dialogs.queue(button(platform::Answer::Ok));
        const double e = millisecondsOf([&] { s->screen->menu.choose("mu_export"); });
        // The export file is copied to the import file's name, so the import reads exactly what
        // the export wrote.
        files::copy(folder + exchange::ExportFile, folder + exchange::ImportFile);
        s->platform.dialogs.queue(button(platform::Answer::Yes));
        const double i = millisecondsOf([&] { s->screen->menu.choose("MU_Import"); });
        exports.push_back(e);
        imports.push_back(i);
        // The sum is taken per run, so the combined figures come from pairs of runs and are not
        // the sum of the two medians.
        both.push_back(e + i);
    }
    std::printf("items after importing the export: %llu\n",
                static_cast<unsigned long long>(files::length(folder + catalogue::ItemFile) /
                                                catalogue::ItemRecordLength));
    report("export, 30,000 items", exports);
    report("import of that export, 30,000 items", imports);
    report("export and import together", both);
    fs::remove_all(folder);
}

// Six categories of 5,000 items each; the first is renamed back and forth.
void benchRename() {
    const std::string folder = bench::temporaryFolder("rename");
    bench::makeDataFolder(folder, {6, 30000, 0});
    auto s = startApp(folder);
    MainScreen &screen = *s->screen;
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // Selecting the first category and clicking it fills StdList with its items, so the item
        // count is read before the rename.
        screen.CatList.setListIndex(0);
        screen.CatList.raise(ui::Event::Click);
        const std::size_t shown = static_cast<std::size_t>(screen.StdList.count());
        // The name alternates, so each rename changes the current name: run 0 sets "Aisle B", run
        // 1 sets "Aisle A", and so on.
        s->platform.dialogs.queue(input(run % 2 ? "Aisle A" : "Aisle B"));
        times.push_back(millisecondsOf([&] { screen.menu.choose("mu_EditCategory"); }));
        if (run == 0) std::printf("renamed category holds %zu items\n", shown);
    }
    report("rename a category of about 5,000 items", times);
    fs::remove_all(folder);
}

} // namespace

// The four benchmarks run in order, each in its own temporary folder, which it removes when it
// finishes.
int main() {
    benchMerge();
    benchPurge();
    benchExportImport();
    benchRename();
}
