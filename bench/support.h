// What the benchmark programs share: timing and a started application on the headless
// platform.
#pragma once

#include "app/main_screen.h"
#include "platform/headless/headless_platform.h"

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v);

// The window models after their start-up; the title wait passes on the virtual clock.
struct StartedApp {
    std::ostringstream transcript;
    headless::HeadlessPlatform platform{transcript, ""};
    std::unique_ptr<MainScreen> screen;
};
std::unique_ptr<StartedApp> startApp(const std::string &folder);

} // namespace bench
