// Time passing and changes on disk, which the headless platform leaves to the script:
// deferred work (today's list saved after a burst of changes, typed instructions after a
// pause) runs when the script lets time pass, and notices of changes on disk arrive when
// the script asks for them, at once or by waiting in real time for another copy of the
// application or a sync tool to change a file.
#include "drive/driver.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace drive {

using headless::DriverError;

namespace {

double seconds(const std::string &text, const char *usage) {
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || v < 0) throw DriverError(std::string("usage: ") + usage);
    return v;
}

} // namespace

void Driver::wait(const Words &w) {
    if (w.size() != 2) throw DriverError("usage: wait SECONDS");
    platform_.deferred.advance(seconds(w[1].text, "wait SECONDS"));
    ended_ = app().ended();
}

void Driver::disk(const Words &w) {
    if (w.size() == 1) {
        app().pickUpChangesOnDisk();
        return;
    }
    if (w.size() != 2) throw DriverError("usage: disk | disk SECONDS");
    const double limit = seconds(w[1].text, "disk | disk SECONDS");
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    for (;;) {
        if (app().pickUpChangesOnDisk()) return;
        if (std::chrono::steady_clock::now() >= until)
            throw DriverError("disk: no change on disk within " + w[1].text + " seconds");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace drive
