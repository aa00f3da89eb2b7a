// What the benchmarks of the real Qt windows share: a clock under which the title
// window's wait passes at once, and the delivery of what an input event left pending.
#pragma once

#include "bench/support.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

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

// The title window's wait takes time on the wall clock, as in a real start-up, but a tenth
// of it: its two seconds pass in 0.2 s. The clock notes when the wait last gave the window
// system its turn, on the wall clock and in processor time, so a start-up can be timed
// from the end of the wait: what start-up does meanwhile is done when the wait ends.
class TitleWaitClock : public platform::Clock {
  public:
    platform::Date today() override { return {3, 7, 2026}; }
    double elapsedSeconds() override {
        return 10 * std::chrono::duration<double>(bench::Clock::now() - started_).count();
    }
    void pumpEvents() override {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waitEnded = bench::Clock::now();
        waitEndedCpu = threadCpuMilliseconds();
    }
    bench::Clock::time_point waitEnded;
    double waitEndedCpu = 0;

  private:
    bench::Clock::time_point started_ = bench::Clock::now();
};

// Delivers what is pending, the repaint of what the event changed included.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace bench
