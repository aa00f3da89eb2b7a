// Downloads for scripts and tests: plain HTTP to the loopback address only (a server the
// test itself started), fetched at once, with the redirects, the size limit and the
// time-out of the real downloader. Any other address is refused without a connection.
#pragma once

#include "platform/downloader.h"

namespace headless {

class LoopbackDownloader : public platform::Downloader {
  public:
    // Seconds a silent server is waited for.
    double timeoutSeconds = 10;

    void start(const std::string &address, Handlers handlers) override;
    void cancel() override {}
    bool running() const override { return false; }

    // The whole fetch, as `start` reports it.
    platform::Download fetch(const std::string &address, const Handlers &handlers) const;
};

} // namespace headless
