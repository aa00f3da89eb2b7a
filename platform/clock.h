// Time as the application sees it, swappable so tests run without waiting.
#pragma once

namespace platform {

struct Date {
    int month = 1, day = 1, year = 2000;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
    // Seconds from an arbitrary fixed point; only differences are used.
    virtual double elapsedSeconds() = 0;
    // Lets the window system process pending events (used while waiting).
    virtual void pumpEvents() = 0;
};

} // namespace platform
