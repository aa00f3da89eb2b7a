// The real application in its real event loop, off screen, on a large catalogue: every
// twentieth of a second it moves the first item of category "From" to category "To" with
// the "Edit Item" box, as a user would, and says so on standard output, until it is
// killed. The item file is saved in the background as in the application.
// kill_nine_catalogue.py ends it with SIGKILL and checks the item file.
#include "bench/qt_support.h"
#include "catalogue/records.h"
#include "gui/application.h"
#include "platform/files.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogue_save_probe DATAFOLDER ITEMS\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string folder = argv[1];
    const int items = std::atoi(argv[2]);
    files::writeAtomic(folder + "category.lst", text::fixed30("From") + text::fixed30("To"));
    std::string records;
    for (int n = 0; n < items; ++n)
        records +=
            catalogue::ItemRecord::make(n % 2 ? "Other" : "From", "Item " + std::to_string(n))
                .bytes();
    files::writeAtomic(folder + "std_item.lst", records);

    files::setWritingInBackground(true);
    QApplication qapp(argc, argv);
    bench::NoWaitClock clock; // the title window's wait passes at once
    gui::Application app(folder, &clock);
    app.start();
    MainScreen &screen = app.screen();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        screen.CatList.setListIndex(0); // From
        screen.CatList.raise(ui::Event::Click);
        if (screen.StdList.count() == 0) return;
        screen.StdList.setListIndex(0);
        screen.StdList.raise(ui::Event::Click);
        const std::string item(text::trim(screen.StdList.currentText()));
        screen.menu.choose("mu_EditItem");
        screen.CatList.setListIndex(1); // To
        screen.CatList.raise(ui::Event::DblClick);
        std::printf("moved %s\n", item.c_str());
        std::fflush(stdout);
    });
    tick.start(50);
    return qapp.exec();
}
