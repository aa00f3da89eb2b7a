// A list of 20,000 entries printed to a PDF file through the Qt page device the printer
// and the PDF file share: the layout, every document painted, the file written. Prints
// figures.
#include "bench/support.h"
#include "output/list_layout.h"
#include "platform/qt/qt_printer.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;

// 500 categories of 40 items, every seventh ticked.
output::ListEntries bigList() {
    output::ListEntries list;
    for (int c = 0; c < 500; ++c)
        for (int i = 0; i < 40; ++i)
            list.push_back({"Category " + std::to_string(c) + "\xB0 Item " + std::to_string(i) +
                                std::string(3 + (c + i) % 33, 'x'),
                            (c + i) % 7 == 0});
    return list;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto list = bigList();
    output::ListPrintOptions options;
    options.header = {"My Shopping List", "Quillmoor", {3, 7, 2024}};
    options.includeHeadings = true;
    options.pageLength = output::pageLength(false, 0);
    const std::string path =
        (std::filesystem::temp_directory_path() / "grocella-bench-list.pdf").string();
    std::vector<double> ms;
    std::size_t pages = 0;
    for (int i = 0; i <= Runs; ++i) {
        const auto start = bench::Clock::now();
        const auto printout = output::listPrintout(list, options);
        qtui::QtPdfFile pdf(path, "My Shopping List");
        output::sendToPrinter(pdf, printout);
        pdf.save();
        if (i > 0) ms.push_back(bench::millisecondsSince(start)); // the first run warms up
        pages = printout.size();
    }
    std::printf("list of %zu entries to PDF (%zu documents, %ju bytes)  median=%8.1f ms\n",
                list.size(), pages, static_cast<std::uintmax_t>(std::filesystem::file_size(path)),
                bench::median(ms));
    std::filesystem::remove(path);
}
