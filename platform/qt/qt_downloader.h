// Downloads through Qt Network in the background: redirects followed up to the limit, a
// time-out for a silent server, the size limit checked as the bytes arrive, and a cancel
// that drops the transfer at once.
#pragma once

#include "platform/downloader.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

namespace qtui {

class QtDownloader : public platform::Downloader {
  public:
    QtDownloader();
    ~QtDownloader() override;

    // Milliseconds without any data before a download gives up.
    int transferTimeoutMs = 30000;

    void start(const std::string &address, Handlers handlers) override;
    void cancel() override;
    bool running() const override { return !reply_.isNull(); }

  private:
    void finish(QNetworkReply *reply);

    QNetworkAccessManager *manager_ = nullptr;
    QPointer<QNetworkReply> reply_;
    Handlers handlers_;
    std::string address_;
    bool tooLarge_ = false;
};

} // namespace qtui
