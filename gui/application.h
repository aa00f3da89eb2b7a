// The application assembled in its real windows: the desktop's platform services, the
// main window model and its Qt window, the title window's view. `main.cpp` and the GUI
// tests build it the same way.
#pragma once

#include "app/main_screen.h"
#include "gui/main_window.h"
#include "platform/qt/qt_platform.h"

#include <memory>
#include <string>

namespace gui {

class Application {
  public:
    // `dataFolder` is the folder of the data files; `clock`, when given, replaces the
    // desktop's (tests pass one that need not wait out the title window).
    explicit Application(const std::string &dataFolder, platform::Clock *clock = nullptr);
    ~Application();

    // The start-up (Form_Load), then the main window shown unless start-up ended it.
    void start();

    MainScreen &screen() { return *screen_; }
    MainWindow &window() { return *window_; }
    qtui::QtPlatform &qt() { return qt_; }

  private:
    qtui::QtPlatform qt_;
    platform::Platform platform_;
    std::unique_ptr<MainScreen> screen_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace gui
