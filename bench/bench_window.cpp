// bench_window: the real main window under the off-screen Qt platform, on a data folder
// of 500 categories, 30,000 items and a 20,000-entry list. Times, from the input event on
// the view to the repaint done: a category click, and a double-click that adds an item;
// and start-up to the main window filled (without the title window's two seconds).
// Prints figures only; nothing is asserted.
#include "bench/data_folder.h"
#include "bench/qt_support.h"
#include "bench/support.h"
#include "gui/application.h"
#include "shopping_list/today_list.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::millisecondsSince;
using bench::NoWaitClock;
using bench::settle;

void mouse(QWidget *target, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

QPoint rowCentre(QListView *view, int row) {
    view->scrollTo(view->model()->index(row, 0));
    settle();
    return view->visualRect(view->model()->index(row, 0)).center();
}

void print(const char *what, std::vector<double> times) {
    std::printf("%-44s median %7.2f ms  max %7.2f ms  (%zu runs)\n", what, median(times),
                *std::max_element(times.begin(), times.end()), times.size());
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const std::string folder = bench::temporaryFolder("window");
    bench::makeDataFolder(folder, {500, 30000, 20000});
    NoWaitClock clock;

    // The first window of a process also pays Qt's one-time costs (font database, style,
    // platform plugin, the first text shaped); later windows show what a start-up costs
    // the application itself. Both are reported, apart.
    std::vector<double> firstStart, laterStarts;
    for (int i = 0; i < 11; ++i) {
        auto t0 = Clock::now();
        gui::Application app(folder, &clock);
        app.start();
        settle();
        (i == 0 ? firstStart : laterStarts).push_back(millisecondsSince(t0));
    }
    print("start-up to the main window filled, first", firstStart);
    print("start-up to the main window filled, later", laterStarts);

    gui::Application app(folder, &clock);
    app.start();
    settle();
    auto &screen = app.screen();
    auto *cats = app.window().findChild<QListView *>("CatList");
    auto *items = app.window().findChild<QListView *>("StdList");

    std::vector<double> clicks;
    for (int i = 0; i < 40; ++i) {
        const QPoint at = rowCentre(cats, (i * 37) % screen.CatList.count());
        auto t0 = Clock::now();
        mouse(cats->viewport(), QEvent::MouseButtonPress, at);
        mouse(cats->viewport(), QEvent::MouseButtonRelease, at);
        settle();
        clicks.push_back(millisecondsSince(t0));
    }
    print("category click to repaint", clicks);

    std::vector<double> adds;
    for (int c = 0; c < screen.CatList.count() && adds.size() < 40; ++c) {
        screen.CatList.setListIndex(c);
        screen.CatList.raise(ui::Event::Click);
        settle();
        for (int r = 0; r < screen.StdList.count() && adds.size() < 40; ++r) {
            // Only items not on the list yet: a duplicate would ask first.
            const auto entry =
                shopping_list::makeEntry(screen.CatEdit.text(), screen.StdList.text(r));
            if (screen.TmpList.containsTrimmed(entry)) continue;
            const QPoint at = rowCentre(items, r);
            auto t0 = Clock::now();
            mouse(items->viewport(), QEvent::MouseButtonPress, at);
            mouse(items->viewport(), QEvent::MouseButtonRelease, at);
            mouse(items->viewport(), QEvent::MouseButtonDblClick, at);
            mouse(items->viewport(), QEvent::MouseButtonRelease, at);
            settle();
            adds.push_back(millisecondsSince(t0));
        }
    }
    print("double-click add to repaint", adds);
    std::printf("today's list now holds %d entries\n", screen.TmpList.count());
    std::filesystem::remove_all(folder);
    return 0;
}
