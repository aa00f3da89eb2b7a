// bench_window [--usual] [--ten]: the real main window under the off-screen Qt platform,
// at the usual size (500 categories, 30,000 items, a 20,000-entry list, 5,000 recipes)
// and at ten times it. Times, from the input event on the view to the repaint done: a
// category click, a double-click that adds an item, the recipe view and the item view
// shown from their menu items, a recipe selected; start-up to the main window filled
// (without the title window's two seconds, and beyond a title window whose wait takes
// time), and the first category click after it. Prints figures only; nothing is asserted.
#include "bench/data_folder.h"
#include "bench/qt_support.h"
#include "bench/support.h"
#include "gui/application.h"
#include "shopping_list/today_list.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMouseEvent>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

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

void click(QListView *view, QPoint at) {
    mouse(view->viewport(), QEvent::MouseButtonPress, at);
    mouse(view->viewport(), QEvent::MouseButtonRelease, at);
}

void measure(const bench::Scale &scale, std::size_t column, bench::ScaleTable &table) {
    const std::string folder = bench::temporaryFolder("window");
    bench::makeDataFolder(folder, scale.size);
    // Files changed in the last moments are read again at each use: a folder at rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    NoWaitClock clock;

    // The first window of a process also pays Qt's one-time costs (font database, style,
    // platform plugin, the first text shaped); later windows show what a start-up costs
    // the application itself. Both are reported, apart.
    // The application is closed after the timing: closing is no part of a start-up.
    bench::Timings firstStart, laterStarts;
    for (int i = 0; i < 5; ++i) {
        std::optional<gui::Application> app;
        (i == 0 && column == 0 ? firstStart : laterStarts).time([&] {
            app.emplace(folder, &clock);
            app->start();
            settle();
        });
    }
    if (column == 0)
        table.set("start-up, first window of the process", column, firstStart.summary());
    table.set("start-up to the main window filled", column, laterStarts.summary());
    // What a user waits for once the title window's time is up, and then for the first
    // category clicked.
    bench::Timings beyondTitle, firstClick;
    for (int i = 0; i < 4; ++i) {
        bench::TitleWaitClock titleClock;
        gui::Application app(folder, &titleClock);
        app.start();
        settle();
        beyondTitle.cpu.push_back(bench::threadCpuMilliseconds() - titleClock.waitEndedCpu);
        beyondTitle.wall.push_back(bench::millisecondsSince(titleClock.waitEnded));
        auto *categories = app.window().findChild<QListView *>("CatList");
        const QPoint at = rowCentre(categories, 7 * i);
        firstClick.time([&] {
            click(categories, at);
            settle();
        });
    }
    table.set("start-up beyond the title window's wait", column, beyondTitle.summary());
    table.set("first category click after start-up", column, firstClick.summary(), "< 16 ms");

    gui::Application app(folder, &clock);
    app.start();
    settle();
    auto &screen = app.screen();
    auto *cats = app.window().findChild<QListView *>("CatList");
    auto *items = app.window().findChild<QListView *>("StdList");

    bench::Timings clicks;
    for (int i = 0; i < 40; ++i) {
        const QPoint at = rowCentre(cats, (i * 37) % screen.CatList.count());
        clicks.time([&] {
            click(cats, at);
            settle();
        });
    }
    table.set("category click to repaint", column, clicks.summary(), "< 1 ms model, < 16 ms");

    bench::Timings adds;
    for (int c = 0; c < screen.CatList.count() && adds.wall.size() < 40; ++c) {
        screen.CatList.setListIndex(c);
        screen.CatList.raise(ui::Event::Click);
        settle();
        for (int r = 0; r < screen.StdList.count() && adds.wall.size() < 40; ++r) {
            // Only items not on the list yet: a duplicate would ask first.
            const auto entry =
                shopping_list::makeEntry(screen.CatEdit.text(), screen.StdList.text(r));
            if (screen.TmpList.containsTrimmed(entry)) continue;
            const QPoint at = rowCentre(items, r);
            adds.time([&] {
                click(items, at);
                mouse(items->viewport(), QEvent::MouseButtonDblClick, at);
                mouse(items->viewport(), QEvent::MouseButtonRelease, at);
                settle();
            });
        }
    }
    table.set("double-click add to repaint", column, adds.summary(), "< 16 ms");
    table.set("  entries of today's list", column, std::to_string(screen.TmpList.count()));

    auto *recipeView = app.window().findChild<QAction *>("mu_ShowRecipeCollection");
    auto *itemView = app.window().findChild<QAction *>("mu_ShowItemLists");
    auto *recipes = app.window().findChild<QListView *>("File1");
    bench::Timings firstRecipeShown, recipeShown, recipeSelected, itemShown;
    for (int run = 0; run < 7; ++run) {
        (run == 0 ? firstRecipeShown : recipeShown).time([&] {
            recipeView->trigger();
            settle();
        });
        const QPoint at = rowCentre(recipes, (run * 331) % screen.File1.count());
        recipeSelected.time([&] {
            click(recipes, at);
            settle();
        });
        itemShown.time([&] {
            itemView->trigger();
            settle();
        });
    }
    table.set("recipe view shown to repaint, first time", column, firstRecipeShown.summary(),
              "< 20 ms");
    table.set("recipe view shown to repaint", column, recipeShown.summary(), "< 20 ms");
    table.set("recipe selected to repaint", column, recipeSelected.summary(), "< 16 ms");
    table.set("item view shown to repaint", column, itemShown.summary(), "< 16 ms");
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    bench::measureAtScales(argc, argv, measure);
    return 0;
}
