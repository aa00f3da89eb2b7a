// The clipboard, the shell and the clock of a real desktop session.
#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/shell.h"

#include <QElapsedTimer>

namespace qtui {

class QtClipboard : public platform::Clipboard {
  public:
    void clear() override;
    void setText(const std::string &text) override;
};

class QtShell : public platform::Shell {
  public:
    // The program the desktop opens files of this type with (its .desktop entry's Exec).
    std::optional<std::string> findExecutable(const std::string &file) override;
    bool execute(const std::string &file, const std::string &params) override;
};

class QtClock : public platform::Clock {
  public:
    QtClock() { timer_.start(); }
    platform::Date today() override;
    double elapsedSeconds() override;
    void pumpEvents() override;

  private:
    QElapsedTimer timer_;
};

} // namespace qtui
