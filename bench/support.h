// What the benchmark programs share: timing and a started application on the headless
// platform.
#pragma once

#include <cstdio>

#include "app/main_screen.h"
#include "platform/headless/headless_platform.h"

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v);

// Times `build` (which returns the size of what it made) `runs` times after one untimed
// run that warms the caches, and prints the median with the size.
template <typename Build> void printMedian(const char *what, int runs, Build build) {
    std::size_t size = build();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        size = build();
        ms.push_back(millisecondsSince(start));
    }
    std::printf("%-40s median=%8.3f ms  (output %zu)\n", what, median(ms), size);
}

// Figures of several measures at several scales, printed as one table with a column per
// scale: "measure | usual | ten times | aim".
class ScaleTable {
  public:
    explicit ScaleTable(std::vector<std::string> scales) : scales_(std::move(scales)) {}
    // The figure of `measure` at scale number `column`; rows keep the order first given.
    void set(const std::string &measure, std::size_t column, const std::string &figure,
             const std::string &aim = "");
    void print() const;

  private:
    struct Row {
        std::string measure, aim;
        std::vector<std::string> figures;
    };
    std::vector<std::string> scales_;
    std::vector<Row> rows_;
};

struct Scale;

// Runs `measure` at each scale the command line asks for (both when it names none), one
// column each, and prints the table of figures.
void measureAtScales(int argc, char **argv,
                     const std::function<void(const Scale &, std::size_t, ScaleTable &)> &measure);

// Milliseconds of processor time this thread has used: on a machine shared with other
// work the wall clock also counts the waits for a processor, this does not.
double threadCpuMilliseconds();

// Timings of one measure: the wall clock, and this thread's processor time.
struct Timings {
    std::vector<double> wall, cpu;
    template <typename Work> void time(Work work) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMilliseconds();
        work();
        cpu.push_back(threadCpuMilliseconds() - c0);
        wall.push_back(millisecondsSince(t0));
    }
    // "0.42 / 0.40 ms (max 0.90)": the medians of the wall clock and of the processor
    // time, and the slowest on the wall clock.
    std::string summary() const;
};

// The window models after their start-up; the title wait passes on the virtual clock.
struct StartedApp {
    std::ostringstream transcript;
    headless::HeadlessPlatform platform{transcript, ""};
    std::unique_ptr<MainScreen> screen;
};
std::unique_ptr<StartedApp> startApp(const std::string &folder);

// Today's list as another copy of the application writes it after adding `entry`: at the
// place its sorted list shows it.
std::vector<shopping_list::ListLine> withEntryInOrder(std::vector<shopping_list::ListLine> lines,
                                                      shopping_list::ListLine entry);

} // namespace bench
