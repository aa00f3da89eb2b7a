// bench_find: the find box in the real window under the off-screen Qt platform, on a
// catalogue of 500 categories and 30,000 items. Times each keystroke in the field, from
// the key event to the result list repainted, for typing words letter by letter, for
// erasing them, and for the widest searches (one common letter); and, apart, the index
// built after a change of the catalogue and the search in the model alone.
// Prints figures only; nothing is asserted.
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
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::millisecondsSince;
using bench::NoWaitClock;
using bench::settle;

double keystroke(QWidget *field, int key, const QString &text) {
    auto t0 = Clock::now();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    settle();
    return millisecondsSince(t0);
}

void print(const char *what, const std::vector<double> &times) {
    std::printf("%-48s median %6.2f ms  max %6.2f ms  (%zu keystrokes)\n", what, median(times),
                *std::max_element(times.begin(), times.end()), times.size());
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const std::string folder = bench::temporaryFolder("find");
    bench::makeDataFolder(folder, {500, 30000, 0});
    NoWaitClock clock;

    gui::Application app(folder, &clock);
    app.start();
    settle();
    auto &screen = app.screen();
    screen.menu.choose("mu_FindItem");
    settle();
    auto *field = app.qt().forms.widget(screen.FindForm)->findChild<QLineEdit *>("FindEd");

    std::vector<double> typing, erasing, widest;
    std::size_t mostResults = 0;
    for (int round = 0; round < 5; ++round) {
        for (const char *word : {"creme", "milk", "jalapeno", "smoked salmon", "1234"}) {
            for (const QChar c : QString::fromUtf8(word)) {
                typing.push_back(keystroke(field, 0, QString(c)));
                mostResults = std::max<std::size_t>(mostResults, screen.FindForm.FindList.count());
            }
            while (!field->text().isEmpty())
                erasing.push_back(keystroke(field, Qt::Key_Backspace, {}));
        }
        for (const char *letter : {"e", "a", "i"}) {
            widest.push_back(keystroke(field, 0, QString::fromUtf8(letter)));
            mostResults = std::max<std::size_t>(mostResults, screen.FindForm.FindList.count());
            erasing.push_back(keystroke(field, Qt::Key_Backspace, {}));
        }
    }
    print("keystroke typing a word, to repaint", typing);
    print("keystroke erasing, to repaint", erasing);
    print("keystroke of one common letter, to repaint", widest);
    std::printf("most results shown at once: %zu\n", mostResults);

    // The index alone, as it is built again after a change of the catalogue.
    const std::string categories = files::readAll(folder + catalogue::CategoryFile);
    const std::string items = files::readAll(folder + catalogue::ItemFile);
    std::vector<double> builds, searches;
    catalogue::ItemIndex index;
    for (int i = 0; i < 10; ++i) {
        auto t0 = Clock::now();
        index.build(categories, items);
        builds.push_back(millisecondsSince(t0));
    }
    for (int i = 0; i < 50; ++i) {
        auto t0 = Clock::now();
        auto found = index.find(i % 2 ? "e" : "creme");
        searches.push_back(millisecondsSince(t0));
    }
    std::printf("%-48s median %6.2f ms  (%zu items)\n", "index build from the file bytes",
                median(builds), index.size());
    std::printf("%-48s median %6.2f ms\n", "search in the index alone", median(searches));
    std::filesystem::remove_all(folder);
    return 0;
}
