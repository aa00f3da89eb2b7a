// bench_find [--usual] [--ten]: the find box in the real window under the off-screen Qt
// platform, on a catalogue of 500 categories and 30,000 items and on ten times it. Times each
// keystroke in the field, from the key event to the result list repainted, for typing words letter
// by letter, for erasing them, and for the widest searches (one common letter); and, apart, the
// index built after a change of the catalogue and the search in the model alone. Prints figures
// only; nothing is asserted.
#include "bench/data_folder.h"
#include "bench/qt_support.h"
#include "bench/support.h"
#include "catalogue/item_index.h"
#include "catalogue/records.h"
#include "gui/application.h"
#include "platform/files.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <filesystem>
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
    for (int i = 0; i < 5; ++i)
        builds.time([&] { index.build(categories, items); });
    for (int i = 0; i < 50; ++i)
        searches.time([&] { index.find(i % 2 ? "e" : "creme"); });
    table.set("index build from the file bytes", column, builds.summary());
    table.set("search in the index alone", column, searches.summary());
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    bench::measureAtScales(argc, argv, measure);
    return 0;
}
