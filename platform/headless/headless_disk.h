// Changes on disk and deferred work for scripts: nothing happens by itself. The driver
// says when time passes (deferred calls that fall due run) and when notices of changes
// on disk are to be delivered, so a script is repeatable.
#pragma once

#include "platform/file_watch.h"

#include <map>
#include <string>
#include <vector>

namespace headless {

class HeadlessFileWatch : public platform::FileWatch {
  public:
    void watch(const std::vector<std::string> &paths) override { paths_ = paths; }
    const std::vector<std::string> &watched() const { return paths_; }
    // A notice that something watched may have changed.
    void deliver() {
        if (onChange) onChange();
    }

  private:
    std::vector<std::string> paths_;
};

class HeadlessDeferred : public platform::Deferred {
  public:
    void callAfter(const std::string &key, double seconds, std::function<void()> call) override;
    void cancel(const std::string &key) override { calls_.erase(key); }
    bool pending(const std::string &key) const override { return calls_.count(key) != 0; }
    // Time passes: every call that falls due by then runs, in the order they fall due.
    void advance(double seconds);

  private:
    struct Call {
        double due;
        std::function<void()> call;
    };
    double now_ = 0;
    std::map<std::string, Call> calls_;
};

} // namespace headless
