// Runs a script against the application on the headless platform.
#pragma once

#include "app/main_screen.h"
#include "drive/script.h"
#include "platform/headless/headless_platform.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace drive {

class Driver {
  public:
    Driver(std::string appDir, std::ostream &out);
    // Runs the whole script; returns the exit status (0 or 1).
    int run(std::istream &script);

  private:
    using Words = std::vector<Word>;
    void execute(const Words &w);

    // Actions.
    void start();
    void close(const Words &w);
    void menu(const Words &w);
    void toolbar(const Words &w);
    void button(const Words &w);
    void click(const Words &w, bool doubleClick);
    void clickButton(const std::string &name);
    void rightClick(const Words &w);
    void key(const Words &w, bool down, bool press);
    void tick(const Words &w);
    void resize(const Words &w);
    void move(const Words &w);
    void answer(const Words &w);
    void environment(const Words &w);
    void type(const Words &w);
    void hover(const Words &w);
    void drop(const Words &w);
    // Time passing and changes on disk (disk_commands.cpp).
    void wait(const Words &w);
    void disk(const Words &w);

    // Queries.
    void show(const Words &w);
    void showList(const std::string &name);
    void showLayout();
    void showConfig();
    void showGlobals();
    void showPreview();
    void showCode(const std::string &name);

    // Helpers.
    MainScreen &app();
    void needRunning(const std::string &command);
    ui::ListBox &list(const std::string &name);
    int entryIndex(const ui::ListBox &list, const Word &ref);
    int number(const Word &w);
    // A window by name: the main window, or one it opens.
    ui::Window *window(const std::string &name);
    // A control by name, qualified by its window or not: unqualified, the open modal
    // window's control of that name when it has one, else the main window's. A window's
    // own name is its form. Nothing when there is none.
    ui::Control *findControl(const std::string &name);
    ui::Control &control(const std::string &name);
    bool shown(const ui::Control &c) const;

    std::string appDir_;
    std::ostream &out_;
    headless::HeadlessPlatform platform_;
    std::unique_ptr<MainScreen> app_;
    bool ended_ = false;
};

} // namespace drive
