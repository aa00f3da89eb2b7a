// The main window's model over the headless platform, its questions answered by script,
// started on a data folder holding today's list. The printer and the clipboard may be
// other than the headless ones; the test closes `app` before it removes the folder.
#pragma once

#include "app/main_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ScriptedScreen {
  protected:
    void startScreen(const std::string &dir, const std::vector<std::string> &listLines,
                     platform::Printer *printer = nullptr,
                     platform::Clipboard *clipboard = nullptr) {
        files::writeAtomic(dir + "My Shopping List.gcl", files::joinLines(listLines));
        headless = std::make_unique<headless::HeadlessPlatform>(transcript, dir);
        headless->clock.date = {3, 7, 2026};
        platform = std::make_unique<platform::Platform>(platform::Platform{
            headless->dialogs, headless->dialogs, printer ? *printer : headless->printer,
            clipboard ? *clipboard : headless->clipboard, headless->shell, headless->clock,
            headless->downloader});
        app = std::make_unique<MainScreen>(*platform, dir);
        app->Form_Load();
    }
    void answer(platform::Answer button) {
        headless::ScriptedAnswer a;
        a.button = button;
        headless->dialogs.queue(a);
    }
    void answerFile(const std::string &path) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::File;
        a.text = path;
        headless->dialogs.queue(a);
    }

    std::ostringstream transcript;
    std::unique_ptr<headless::HeadlessPlatform> headless;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<MainScreen> app;
};
