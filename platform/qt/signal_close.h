// Turns the requests to end that come from outside the window (SIGTERM, SIGHUP, SIGINT
// and the desktop session's end) into one call on the Qt side, so the application
// leaves the way its close box does instead of being cut off with its data unsaved.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace qtui {

class SignalClose : public QObject {
  public:
    // `close` runs in the event loop, never in a signal handler. Only one SignalClose
    // may exist at a time; the signals' previous handling returns when it goes.
    explicit SignalClose(std::function<void()> close, QObject *parent = nullptr);
    ~SignalClose() override;

  private:
    void readSignal();

    std::function<void()> close_;
    int fds_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace qtui
