/*
 * Implements the shared benchmark helpers: medians and timing summaries, a table that collects one
 * figure per measure and scale and prints it, and the thread's processor clock. It also covers
 * start-up of the application on the headless platform and ordered insertion into a list.
 */
#include "bench/support.h"

#include "bench/data_folder.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For an even count this takes the upper middle value: {1, 2, 3, 4} gives v[2] = 3.
    return v[v.size() / 2];
}

void ScaleTable::set(const std::string &measure, std::size_t column, const std::string &figure,
                     const std::string &aim) {
    auto row = std::find_if(rows_.begin(), rows_.end(),
                            [&](const Row &r) { return r.measure == measure; });
    // A new measure is appended, so rows print in the order their measures were first set.
    if (row == rows_.end()) row = rows_.insert(rows_.end(), {measure, aim, {}});
    // The row is resized to the scale count on every call, so columns that were never set print as
    // empty strings. at() throws std::out_of_range for a column past the last scale.
    row->figures.resize(scales_.size());
    row->figures.at(column) = figure;
    // An empty aim keeps the aim already given.
    if (!aim.empty()) row->aim = aim;
}

void ScaleTable::print() const {
    std::printf("%-40s", "measure");
    for (const auto &s : scales_)
        std::printf(" | %-30s", s.c_str());
    std::printf(" | aim\n");
    for (const auto &r : rows_) {
        std::printf("%-40s", r.measure.c_str());
        for (const auto &f : r.figures)
            std::printf(" | %-30s", f.c_str());
        std::printf(" | %s\n", r.aim.c_str());
    }
}

double threadCpuMilliseconds() {
    timespec t;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are combined: 2 s and 500000 ns give 2000.5 ms.
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string Timings::summary() const {
    if (wall.empty()) return "-";
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.3f / %.3f ms (max %.1f)", median(wall), median(cpu),
                  *std::max_element(wall.begin(), wall.end()));
    return buffer;
}

std::unique_ptr<StartedApp> startApp(const std::string &folder) {
    auto s = std::make_unique<StartedApp>();
    s->screen = std::make_unique<MainScreen>(s->platform.platform, folder);
    // Form_Load runs only after the screen has been built against this StartedApp's own platform
    // member.
    s->screen->Form_Load();
    return s;
}

void measureAtScales(int argc, char **argv,
                     const std::function<void(const Scale &, std::size_t, ScaleTable &)> &measure) {
    const auto scales = scalesFromArguments(argc, argv);
    std::vector<std::string> names;
    for (const auto &s : scales)
        names.push_back(s.name);
    ScaleTable table(names);
    for (std::size_t c = 0; c < scales.size(); ++c)
        measure(scales[c], c, table);
    std::printf("each figure: median wall clock / median processor time (slowest wall clock)\n");
    table.print();
}

std::vector<shopping_list::ListLine> withEntryInOrder(std::vector<shopping_list::ListLine> lines,
                                                      shopping_list::ListLine entry) {
    const auto at =
        std::upper_bound(lines.begin(), lines.end(), entry, [](const auto &a, const auto &b) {
            return text::compareNoCase(a.text, b.text) < 0;
        });
    lines.insert(at, std::move(entry));
    return lines;
}

} // namespace bench
