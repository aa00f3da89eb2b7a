// Fetching a web page by its address. The Qt front end downloads over the network in the
// background; the headless one fetches loopback addresses at once. Either way the answer
// comes back through `finished`, exactly once per start unless the download is cancelled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// A page larger than this is refused rather than read.
constexpr std::size_t MaxPageBytes = 10 * 1024 * 1024;
// Redirects followed before a download gives up.
constexpr int MaxRedirects = 5;

struct Download {
    bool ok = false;
    std::string body;  // the page's bytes, as the server sent them
    std::string error; // what went wrong, for the user (Windows-1252), when not ok
};

class Downloader {
  public:
    struct Handlers {
        // Bytes received so far and the whole size, -1 while it is unknown.
        std::function<void(std::int64_t received, std::int64_t total)> progress;
        std::function<void(Download)> finished;
    };
    virtual ~Downloader() = default;
    // Starts fetching an http or https address (Windows-1252 text). `finished` may be
    // called before this returns. A download already running is cancelled first.
    virtual void start(const std::string &address, Handlers handlers) = 0;
    // Stops the running download, if any; its `finished` is not called.
    virtual void cancel() = 0;
    virtual bool running() const = 0;
};

} // namespace platform
