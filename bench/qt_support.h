// What the benchmarks of the real Qt windows share: a clock under which the title
// window's wait passes at once, and the delivery of what an input event left pending.
#pragma once

#include "platform/clock.h"

#include <QCoreApplication>

namespace bench {

// The title window's wait passes at once.
class NoWaitClock : public platform::Clock {
  public:
    platform::Date today() override { return {3, 7, 2026}; }
    double elapsedSeconds() override { return seconds_; }
    void pumpEvents() override { seconds_ += 1; }

  private:
    double seconds_ = 0;
};

// Delivers what is pending, the repaint of what the event changed included.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace bench
