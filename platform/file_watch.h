// Notices of changes on disk. The application names the files and folders it keeps data
// in; the watch tells it, on the application's own thread, when one of them may have
// changed. A notice says only "look again": the application compares what it finds with
// what it last read, so a missed, doubled or early notice does no harm.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class FileWatch {
  public:
    virtual ~FileWatch() = default;
    // Watches these paths (files and folders) from now on, in place of the earlier ones.
    // A path that does not exist yet is watched through its folder.
    virtual void watch(const std::vector<std::string> &paths) = 0;
    // Called when a watched path may have changed.
    std::function<void()> onChange;

    // What to run on the application's thread to take in a reading made elsewhere.
    using TakeReading = std::function<void()>;
    // A reading to make off the application's thread.
    using Reading = std::function<TakeReading()>;
    // Optional, asked on the application's thread before each onChange: a reading the
    // look will need (a large folder's directory) that can be made beforehand on another
    // thread, or none. The reading touches nothing of the application; what it gives back
    // runs on the application's thread just before onChange. A watch without threads
    // never asks, and the look reads what it needs itself.
    std::function<Reading()> readAside;
};

// Work done a little later on the application's thread: the save after a burst of
// changes. Scheduling a key again replaces its earlier call, so a burst makes one call.
class Deferred {
  public:
    virtual ~Deferred() = default;
    virtual void callAfter(const std::string &key, double seconds, std::function<void()> call) = 0;
    virtual void cancel(const std::string &key) = 0;
    virtual bool pending(const std::string &key) const = 0;
};

} // namespace platform
