// The real application in its real event loop, off screen, putting an entry on today's
// list every quarter of a second and saying so on standard output, until it is killed.
// kill_nine.py ends it with SIGKILL and checks the list file for what was added before.
#include "bench/qt_support.h"
#include "gui/application.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: autosave_probe DATAFOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    bench::NoWaitClock clock; // the title window's wait passes at once
    gui::Application app(argv[1], &clock);
    app.start();
    int n = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const std::string item = "Item " + std::to_string(++n);
        app.screen().today.addFromCatalogue("special", item);
        std::printf("added %s\n", item.c_str());
        std::fflush(stdout);
    });
    tick.start(250);
    return qapp.exec();
}
