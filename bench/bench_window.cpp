// bench_window [--usual] [--ten]: the real main window under the off-screen Qt platform,
// at the usual size (500 categories, 30,000 items, a 20,000-entry list, 5,000 recipes)
// and at ten times it. Times, from the input event on the view to the repaint done: a
// category click, a double-click that adds an item, the recipe view and the item view
// shown from their menu items, a recipe selected; start-up to the main window filled
// (without the title window's two seconds, and beyond a title window whose wait takes
// time), and the first category click after it. Also the notices of changes on disk as
// the real file watch delivers them, each as the longest event of its look: after the
// application's own list save, after an item command, after another program adds or
// removes a recipe; the recipe view shown right after another program added a recipe,
// before the notice; and the recipe view shown right after the list's own save, before
// any notice. Prints figures only; nothing is asserted.
#include "bench/data_folder.h"
#include "bench/qt_support.h"
#include "bench/support.h"
#include "gui/application.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shopping_list/list_merge.h"
#include "shopping_list/today_list.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using bench::NoWaitClock;
using bench::settle;

// Times each event the event loop delivers (not those sent from within another), and
// keeps the times of the events in which the file watch's look ran.
class EventTimingApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override {
        if (depth_ > 0) return QApplication::notify(receiver, event);
        ++depth_;
        const unsigned long stepsBefore = lookSteps;
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = bench::threadCpuMilliseconds();
        bool done = false;
        try {
            done = QApplication::notify(receiver, event);
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
        if (lookSteps != stepsBefore) {
            lookWall.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
            lookCpu.push_back(bench::threadCpuMilliseconds() - c0);
        }
        return done;
    }
    unsigned long lookSteps = 0; // counted by the watch's calls into the application
    std::vector<double> lookWall, lookCpu;

  private:
    int depth_ = 0;
};

EventTimingApplication &timingApp() {
    return *static_cast<EventTimingApplication *>(QCoreApplication::instance());
}

// Counts the file watch's calls into the application, so that the events they run in are
// timed as the look's.
void countLookSteps(platform::FileWatch &watch, unsigned long &looks) {
    auto onChange = watch.onChange;
    watch.onChange = [onChange, &looks] {
        ++timingApp().lookSteps;
        onChange();
        ++looks;
    };
    auto readAside = watch.readAside;
    watch.readAside = [readAside]() -> platform::FileWatch::Reading {
        ++timingApp().lookSteps;
        return readAside ? readAside() : platform::FileWatch::Reading{};
    };
}

// Lets the event loop run until `done` holds, or `ms` milliseconds have passed.
void runUntil(const std::function<bool()> &done, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Runs `change`, then the event loop until the look it leads to has ended, and adds the
// longest event of that look to `timings`.
void timeLook(bench::Timings &timings, const unsigned long &looks,
              const std::function<void()> &change, const std::function<bool()> &seen) {
    auto &app = timingApp();
    app.lookWall.clear();
    app.lookCpu.clear();
    const unsigned long before = looks;
    change();
    runUntil([&] { return looks > before && seen(); });
    // Another notice may follow at once (the watch looks again after a notice that came
    // during its reading): it is part of the same change.
    runUntil([] { return false; }, 400);
    if (app.lookWall.empty()) return;
    const auto longest = std::max_element(app.lookWall.begin(), app.lookWall.end());
    timings.wall.push_back(*longest);
    timings.cpu.push_back(app.lookCpu[static_cast<std::size_t>(longest - app.lookWall.begin())]);
}

// Answers the next input box with `text`.
void answerInputWith(const QString &text) {
    QTimer::singleShot(0, [text] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box) return answerInputWith(text);
        if (auto *edit = box->findChild<QLineEdit *>()) edit->setText(text);
        box->accept();
    });
}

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

// The looks after changes on disk as the real file watch delivers them, each as the
// longest event of the look; and the recipe view shown right after the list's own save,
// before the watch has looked.
void measureNotices(gui::Application &app, const std::string &folder, std::size_t column,
                    bench::ScaleTable &table) {
    auto &screen = app.screen();
    auto *items = app.window().findChild<QListView *>("StdList");
    auto *recipeView = app.window().findChild<QAction *>("mu_ShowRecipeCollection");
    auto *itemView = app.window().findChild<QAction *>("mu_ShowItemLists");
    auto *newItem = app.window().findChild<QAction *>("mu_NewItem");
    unsigned long looks = 0;
    countLookSteps(app.qt().fileWatch, looks);
    const std::string listFile = screen.g.CurrentListFile;
    // An item of the category shown that is not on the list yet, added by a double-click;
    // today's list is saved about a second later.
    const auto addAnItem = [&] {
        for (int c = 0; c < screen.CatList.count(); ++c) {
            for (int r = 0; r < screen.StdList.count(); ++r) {
                const auto entry =
                    shopping_list::makeEntry(screen.CatEdit.text(), screen.StdList.text(r));
                if (screen.TmpList.containsTrimmed(entry)) continue;
                const QPoint at = rowCentre(items, r);
                click(items, at);
                mouse(items->viewport(), QEvent::MouseButtonDblClick, at);
                mouse(items->viewport(), QEvent::MouseButtonRelease, at);
                settle();
                return;
            }
            // Every item of this category is on the list already: the next category.
            screen.CatList.setListIndex((screen.CatList.listIndex() + 1) % screen.CatList.count());
            screen.CatList.raise(ui::Event::Click);
            settle();
        }
    };
    auto listWas = files::stampOf(listFile);
    const auto listSaved = [&] {
        const auto now = files::stampOf(listFile);
        const bool saved = now != listWas;
        listWas = now;
        return saved;
    };
    const auto quiet = [] { runUntil([] { return false; }, 1600); };
    itemView->trigger();
    settle();
    quiet();
    listSaved();
    bench::Timings ownSave, itemCommand, added, removed, listChanged, viewAfterSave, viewAfterOther;
    for (int run = 0; run < 5; ++run) {
        // The list's own save, then its notice, in the recipe view.
        addAnItem();
        recipeView->trigger();
        settle();
        timeLook(
            ownSave, looks, [] {}, listSaved);
        // Another program adds a recipe, then removes it.
        const std::string added_ = folder + "Added elsewhere " + std::to_string(run) + ".rcp";
        const int count = screen.File1.count();
        timeLook(
            added, looks, [&] { std::ofstream(added_) << "Dairy\xB0 Milk\r\n"; },
            [&] { return screen.File1.count() == count + 1; });
        timeLook(
            removed, looks, [&] { std::filesystem::remove(added_); },
            [&] { return screen.File1.count() == count; });
        // Another copy of the application adds an entry to today's list at its sorted place.
        const auto lines = bench::withEntryInOrder(
            screen.today.lines(), {"Bakery\xB0 Bench roll " + std::to_string(run), false});
        const int entries = screen.TmpList.count();
        timeLook(
            listChanged, looks,
            [&] { files::writeAtomic(listFile, shopping_list::formatListLines(lines)); },
            [&] { return screen.TmpList.count() == entries + 1; });
        listSaved();
        // An item command, in the item view: the item file is saved on the writer thread.
        itemView->trigger();
        settle();
        quiet();
        const int itemCount = screen.StdList.count();
        timeLook(
            itemCommand, looks,
            [&] {
                answerInputWith(QString("Bench item %1").arg(run));
                newItem->trigger();
            },
            [&] { return screen.StdList.count() == itemCount + 1; });
        // The recipe view shown at once after the list's own save, before any notice.
        quiet();
        addAnItem();
        runUntil(listSaved);
        viewAfterSave.time([&] {
            recipeView->trigger();
            settle();
        });
        quiet();
        itemView->trigger();
        settle();
        quiet();
        listSaved();
        // The recipe view shown at once after another program added a recipe, before its
        // notice: the recipe is listed.
        const std::string early = folder + "Added just now " + std::to_string(run) + ".rcp";
        const int before = screen.File1.count();
        std::ofstream(early) << "Dairy\xB0 Milk\r\n";
        viewAfterOther.time([&] {
            recipeView->trigger();
            settle();
        });
        if (screen.File1.count() != before + 1) throw std::runtime_error("recipe not listed");
        std::filesystem::remove(early);
        quiet();
        itemView->trigger();
        settle();
        quiet();
    }
    table.set("notice after the list's own save, longest event", column, ownSave.summary(),
              "< 16 ms");
    table.set("notice after an item command, longest event", column, itemCommand.summary(),
              "< 16 ms");
    table.set("notice, a recipe added elsewhere, longest event", column, added.summary(),
              "< 16 ms");
    table.set("notice, a recipe removed elsewhere, longest event", column, removed.summary(),
              "< 16 ms");
    table.set("notice, today's list changed by another copy, longest event", column,
              listChanged.summary(), "< 16 ms");
    table.set("recipe view shown right after the list's own save", column, viewAfterSave.summary(),
              "< 16 ms");
    table.set("recipe view shown right after a recipe added elsewhere", column,
              viewAfterOther.summary(), "< 16 ms");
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
    measureNotices(app, folder, column, table);
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EventTimingApplication qapp(argc, argv);
    bench::measureAtScales(argc, argv, measure);
    return 0;
}
