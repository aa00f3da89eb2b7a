// A shared data folder at size: a 20,000-entry list file changed by another copy, picked
// up and merged; the three-way merge alone; and a change to today's list, whose event only
// schedules the save, with the background save that follows. Prints figures.
#include "bench/data_folder.h"
#include "bench/support.h"
#include "platform/files.h"
#include "shopping_list/list_merge.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

using bench::Clock;
using bench::millisecondsSince;

// Processor time of this process: on a machine shared with other work, the elapsed
// time also counts the waits for a processor.
double cpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Figures {
    std::vector<double> ms, cpu;
    double startCpu = 0;
    Clock::time_point start;
    void begin() {
        startCpu = cpuMs();
        start = Clock::now();
    }
    void end() {
        ms.push_back(millisecondsSince(start));
        cpu.push_back(cpuMs() - startCpu);
    }
    void print(const char *what) {
        std::sort(ms.begin(), ms.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf("%-56s median=%8.3f ms (processor %8.3f ms)  max=%8.3f ms\n", what,
                    ms[ms.size() / 2], cpu[cpu.size() / 2], ms.back());
    }
};

// The list file as another copy leaves it: every 200th entry ticked, every 200th removed,
// 100 entries added.
std::string changedByAnotherCopy(const std::string &content, int run) {
    auto lines = shopping_list::parseListLines(content);
    std::vector<shopping_list::ListLine> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 200 == 0) continue;
        if (i % 200 == 100) lines[i].ticked = !lines[i].ticked;
        out.push_back(lines[i]);
    }
    for (int i = 0; i < 100; ++i)
        out.push_back(
            {"special\xB0 other " + std::to_string(run) + "-" + std::to_string(i), false});
    return shopping_list::formatListLines(out);
}

} // namespace

int main() {
    constexpr int ListEntries = 20000;
    const std::string folder = bench::temporaryFolder("sync");
    bench::makeDataFolder(folder, {500, ListEntries, ListEntries});
    auto started = bench::startApp(folder);
    auto &app = *started->screen;
    auto &platform = started->platform;
    const std::string listFile = folder + "My Shopping List.gcl";
    std::printf("list of %d entries\n", app.TmpList.count());

    Figures pickUp, pickUpWithOwn, merge, event, save;
    for (int run = 0; run < 10; ++run) {
        files::writeAtomic(listFile, changedByAnotherCopy(files::readAll(listFile), run));
        pickUp.begin();
        platform.fileWatch.deliver();
        pickUp.end();
    }
    for (int run = 10; run < 20; ++run) {
        app.TmpList.setTicked(run, !app.TmpList.ticked(run)); // this copy's own change
        files::writeAtomic(listFile, changedByAnotherCopy(files::readAll(listFile), run));
        pickUpWithOwn.begin();
        platform.fileWatch.deliver();
        pickUpWithOwn.end();
    }
    const auto base = shopping_list::parseListLines(files::readAll(listFile));
    const auto theirs =
        shopping_list::parseListLines(changedByAnotherCopy(files::readAll(listFile), 99));
    auto ours = base;
    for (std::size_t i = 0; i < ours.size(); i += 300)
        ours[i].ticked = !ours[i].ticked;
    for (int run = 0; run < 10; ++run) {
        merge.begin();
        auto merged = shopping_list::mergeLists(base, ours, theirs);
        merge.end();
        if (merged.empty()) return 1;
    }
    for (int run = 0; run < 10; ++run) {
        event.begin();
        app.TmpList.setTicked(run, !app.TmpList.ticked(run)); // the event: schedules the save
        event.end();
        save.begin();
        platform.deferred.advance(2.0); // the pause passes: the save runs
        save.end();
    }
    std::printf("(10 runs each)\n");
    pickUp.print("pick up a changed 20,000-entry list file, merge");
    pickUpWithOwn.print("the same with a change of its own (merge written back)");
    merge.print("three-way merge alone, 20,000 entries");
    event.print("the change that schedules a background save");
    save.print("background save of 20,000 entries (with fsync)");

    std::filesystem::remove_all(folder);
    return started->transcript.str().find("\nerror ") == std::string::npos ? 0 : 1;
}
