/*
 * Runs deferred calls on a virtual clock: a call filed under a key replaces any still pending
 * there, and time passes only through advance.
 */
#include "platform/headless/headless_disk.h"

#include <algorithm>

namespace headless {

void HeadlessDeferred::callAfter(const std::string &key, double seconds,
                                 std::function<void()> call) {
    calls_[key] = {now_ + seconds, std::move(call)};
}

void HeadlessDeferred::advance(double seconds) {
    const double end = now_ + seconds;
    for (;;) {
        auto next = calls_.end();
        // Each round scans every call for the earliest one due by the end, so a call scheduled by
        // one just run is found too; equal due times run in key order.
        for (auto it = calls_.begin(); it != calls_.end(); ++it)
            if (it->second.due <= end &&
                (next == calls_.end() || it->second.due < next->second.due))
                next = it;
        if (next == calls_.end()) break;
        now_ = std::max(now_, next->second.due);
        auto call = std::move(next->second.call);
        calls_.erase(next); // a call may schedule itself again
        call();
    }
    now_ = end;
}

} // namespace headless
