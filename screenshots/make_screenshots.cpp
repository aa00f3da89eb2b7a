// Pictures of the real windows for the README: the main window in its item view and its
// recipe view, and the style window, drawn off screen over a small data folder of their
// own. The palette (light or dark) is the first argument, the folder for the pictures the
// second; the scale comes from QT_SCALE_FACTOR, as on the desktop.
#include "gui/application.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The title window's wait passes at once.
class NoWaitClock : public platform::Clock {
  public:
    platform::Date today() override { return {12, 13, 2026}; }
    double elapsedSeconds() override { return seconds_ += 1; }
    void pumpEvents() override { QCoreApplication::processEvents(); }

  private:
    double seconds_ = 0;
};

// The dark palette a desktop's dark theme hands its programs.
QPalette darkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(61, 126, 200));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

std::string item(const std::string &category, const std::string &name) {
    return text::fixed30(category) + text::fixed30(name);
}

// A household's catalogue in small: a few categories, their items, a list and recipes.
void layOutData(const std::string &dir) {
    const char *categories[] = {"Bakery", "Dairy", "Fruit & Vegetables", "Pantry"};
    std::string cats, items;
    for (const char *c : categories)
        cats += text::fixed30(c);
    for (const char *i : {"Bagels", "Rye Bread", "Sourdough Loaf"})
        items += item("Bakery", i);
    for (const char *i : {"Butter", "Cheddar", "Eggs", "Milk", "Yoghurt"})
        items += item("Dairy", i);
    for (const char *i : {"Apples", "Carrots", "Lemons", "Onions"})
        items += item("Fruit & Vegetables", i);
    for (const char *i : {"Flour", "Olive Oil", "Rice", "Sugar"})
        items += item("Pantry", i);
    files::writeAtomic(dir + "category.lst", cats);
    files::writeAtomic(dir + "std_item.lst", items);
    files::writeAtomic(dir + "My Shopping List.gcl", "Dairy\xb0 Eggs\r\n*Dairy\xb0 Milk\r\n"
                                                     "Pantry\xb0 Flour\r\nspecial\xb0 Candles\r\n");
    files::writeAtomic(dir + "Lemon Cake.rcp", "Dairy\xb0 Eggs\r\nPantry\xb0 Flour\r\n");
    files::writeAtomic(dir + "Lemon Cake.txt",
                       "Cream the butter and sugar. Beat in the eggs one at a time, then fold "
                       "in the flour and the grated peel of two lemons.\r\n\r\nBake for 45 "
                       "minutes at 180 degrees.");
    files::writeAtomic(dir + "Pancakes.rcp", "Dairy\xb0 Milk\r\n");
    // The delivered sample pictures, for the style window's displays.
    fs::copy(fs::path(GROCELLA_DELIVERED) / "graphics", fs::path(dir) / "graphics",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
}

bool save(QWidget *w, const std::string &path) {
    QCoreApplication::processEvents();
    const bool ok = w->grab().save(QString::fromStdString(path));
    if (!ok) std::fprintf(stderr, "could not write %s\n", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screenshots light|dark FOLDER\n");
        return 2;
    }
    QApplication qapp(argc, argv);
    const std::string look = argv[1], out = argv[2];
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (look == "dark") QApplication::setPalette(darkPalette());
    const int scale = static_cast<int>(qgetenv("QT_SCALE_FACTOR").toDouble() * 100 + 0.5);
    const std::string suffix = "-" + look + "-" + std::to_string(scale ? scale : 100) + ".png";

    const fs::path data =
        fs::temp_directory_path() / ("grocella-screenshots-" + std::to_string(::getpid()));
    fs::create_directories(data);
    fs::create_directories(out);
    layOutData(data.string() + "/");

    NoWaitClock clock;
    bool ok = true;
    {
        gui::Application app(data.string() + "/", &clock);
        app.start();
        MainScreen &screen = app.screen();
        QWidget &window = app.window();
        window.resize(760, 520);
        screen.CatList.setListIndex(1); // Dairy
        screen.CatList.raise(ui::Event::Click);
        ok &= save(&window, out + "/items" + suffix);
        screen.menu.choose("mu_ShowRecipeCollection");
        screen.File1.setListIndex(0); // Lemon Cake
        screen.File1.raise(ui::Event::Click);
        ok &= save(&window, out + "/recipes" + suffix);
        screen.menu.choose("mu_Configuration");
        QCoreApplication::processEvents();
        ok &= save(app.qt().forms.widget(screen.styleWindow), out + "/style" + suffix);
    }
    fs::remove_all(data);
    return ok ? 0 : 1;
}
