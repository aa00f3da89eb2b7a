// bench_find [--usual] [--ten]: the find box in the real window under the off-screen Qt
// platform, on a catalogue of 500 categories and 30,000 items and on ten times it. Times each
// keystroke in the field, from the key event to the result list repainted, for typing words letter
// by letter, for erasing them, and for the widest searches (one common letter); and, apart, the
// index built, brought up to date after a change, its memory, and the search in the model
// alone. Prints figures only; nothing is asserted.
#include "bench/data_folder.h"
#include "bench/qt_support.h"
#include "bench/support.h"
#include "catalogue/item_index.h"
#include "catalogue/records.h"
#include "gui/application.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <thread>
#include <vector>

namespace {

using bench::NoWaitClock;
using bench::settle;

void keystroke(QWidget *field, int key, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    settle();
}

void measure(const bench::Scale &scale, std::size_t column, bench::ScaleTable &table) {
    const std::string folder = bench::temporaryFolder("find");
    bench::makeDataFolder(folder, {scale.size.categories, scale.size.items, 0, 0});
    // Files changed in the last moments are read again at each use: a folder at rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    NoWaitClock clock;

    gui::Application app(folder, &clock);
    app.start();
    settle();
    auto &screen = app.screen();
    bench::Timings opening;
    opening.time([&] {
        screen.menu.choose("mu_FindItem");
        settle();
    });
    auto *field = app.qt().forms.widget(screen.FindForm)->findChild<QLineEdit *>("FindEd");

    bench::Timings typing, erasing, widest;
    std::size_t mostResults = 0;
    auto stroke = [&](bench::Timings &into, int key, const QString &text) {
        into.time([&] { keystroke(field, key, text); });
        mostResults = std::max<std::size_t>(mostResults, screen.FindForm.FindList.count());
    };
    for (int round = 0; round < 5; ++round) {
        for (const char *word : {"creme", "milk", "jalapeno", "smoked salmon", "1234"}) {
            for (const QChar c : QString::fromUtf8(word))
                stroke(typing, 0, QString(c));
            while (!field->text().isEmpty())
                stroke(erasing, Qt::Key_Backspace, {});
        }
        for (const char *letter : {"e", "a", "i"}) {
            stroke(widest, 0, QString::fromUtf8(letter));
            stroke(erasing, Qt::Key_Backspace, {});
        }
    }
    table.set("find box opened (index built) to repaint", column, opening.summary());
    table.set("keystroke typing a word, to repaint", column, typing.summary(), "< 5 ms");
    table.set("keystroke erasing, to repaint", column, erasing.summary(), "< 5 ms");
    table.set("keystroke of one common letter, to repaint", column, widest.summary(), "< 5 ms");
    table.set("  most results shown at once", column, std::to_string(mostResults));

    // The index alone, as it is built again after a change of the catalogue.
    const std::string categories = files::readAll(folder + catalogue::CategoryFile);
    const std::string items = files::readAll(folder + catalogue::ItemFile);
    bench::Timings builds, searches;
    catalogue::ItemIndex index;
    for (int i = 0; i < 5; ++i) {
        catalogue::ItemIndex fresh;
        builds.time([&] { fresh.build(categories, items); });
        if (i == 0) index = std::move(fresh);
    }
    for (int i = 0; i < 50; ++i)
        searches.time([&] { index.find(i % 2 ? "e" : "creme"); });
    table.set("index build from the file bytes", column, builds.summary());
    table.set("search in the index alone", column, searches.summary());

    // The index given the files again after one record added, renamed or deleted in the
    // middle of the item file, and back: each time brought up to date, not built again.
    const std::size_t middle =
        items.size() / catalogue::ItemRecordLength / 2 * catalogue::ItemRecordLength;
    const std::string added = items.substr(0, middle) +
                              catalogue::ItemRecord::make(items.substr(0, 30), "Bench").bytes() +
                              items.substr(middle);
    std::string renamed = items;
    renamed.replace(middle + 30, 30, text::fixed30("Bench renamed"));
    const std::string deleted = items.substr(0, middle) + items.substr(middle + 60);
    bench::Timings updates;
    for (int i = 0; i < 5; ++i)
        for (const std::string *changed :
             std::vector<const std::string *>{&added, &renamed, &deleted}) {
            updates.time([&] { index.build(categories, *changed); });
            updates.time([&] { index.build(categories, items); });
        }
    table.set("index brought up to date after a change", column, updates.summary());

    // A category deleted with its items, which lie all over the item file, and back.
    const std::string gone = categories.substr(categories.size() / 60 * 30, 30);
    std::string fewerCategories = categories, fewerItems;
    fewerCategories.erase(categories.size() / 60 * 30, 30);
    for (std::size_t at = 0; at < items.size(); at += catalogue::ItemRecordLength)
        if (items.compare(at, 30, gone) != 0)
            fewerItems.append(items, at, catalogue::ItemRecordLength);
    bench::Timings categoryUpdates;
    for (int i = 0; i < 5; ++i) {
        categoryUpdates.time([&] { index.build(fewerCategories, fewerItems); });
        categoryUpdates.time([&] { index.build(categories, items); });
    }
    table.set("index brought up to date, category deleted", column, categoryUpdates.summary());

    // The heap a new index holds (the copies of the files it keeps included), against the
    // size of the item file. Large blocks are mapped apart from the heap's arena: both count.
    const auto heapInUse = [] {
        const auto m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    double heap = 0;
    {
        const std::size_t before = heapInUse();
        catalogue::ItemIndex fresh;
        fresh.build(categories, items);
        heap = static_cast<double>(heapInUse() - before);
    }
    char memory[96];
    std::snprintf(memory, sizeof memory, "%.1f MB, %.2f x the item file", heap / 1e6,
                  heap / static_cast<double>(items.size()));
    table.set("  memory the index holds", column, memory);
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    bench::measureAtScales(argc, argv, measure);
    return 0;
}
