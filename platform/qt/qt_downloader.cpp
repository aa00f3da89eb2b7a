/*
 * Fetches one page at a time and hands the result to the handlers of the download that started it.
 * start cancels any download under way and sends a GET. It then watches progress and aborts once
 * the size limit is passed. finish turns the reply into a body or an error text. reply_ names the
 * current reply, so signals from a cancelled or replaced reply are ignored.
 */
#include "platform/qt/qt_downloader.h"

#include "platform/qt/qt_text.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>

namespace qtui {

namespace {

const std::string crlf = "\r\n";

// An HTTP status of 400 or more is reported ahead of the network error code. For example, a 404
// with reason "Not Found" reads "(HTTP 404 Not Found)".
std::string describe(QNetworkReply *reply, const std::string &address) {
    const auto error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::string detail = fromQt(reply->errorString());
    if (status >= 400) {
        const std::string reason =
            fromQt(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        return "The site answered with an error (HTTP " + std::to_string(status) +
               (reason.empty() ? "" : " " + reason) + "):" + crlf + address;
    }
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return "The site's security certificate was refused:" + crlf + address + crlf + crlf +
               detail;
    case QNetworkReply::TooManyRedirectsError:
        return "The page was redirected more than " + std::to_string(platform::MaxRedirects) +
               " times:" + crlf + address;
    // The transfer time-out set in start ends a reply as an abort does, so both read as no answer
    // in time. An abort from cancel never gets here, as finish returns first, and a too-large
    // abort is caught earlier by tooLarge_.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return "The site did not answer in time:" + crlf + address;
    case QNetworkReply::InsecureRedirectError:
        return "The site redirected from a secure address to an insecure one:" + crlf + address;
    default:
        return "The address could not be reached:" + crlf + address + crlf + crlf + detail;
    }
}

} // namespace

QtDownloader::QtDownloader() = default;

// cancel runs first so that a finished signal finds reply_ cleared and calls no handler.
QtDownloader::~QtDownloader() {
    cancel();
    delete manager_;
}

void QtDownloader::start(const std::string &address, Handlers handlers) {
    cancel();
    handlers_ = std::move(handlers);
    address_ = address;
    tooLarge_ = false;
    // Made with the first download, when the application object exists.
    if (!manager_) manager_ = new QNetworkAccessManager;
    // fromUserInput completes an address typed without a scheme, so "example.org" is fetched over
    // http.
    QNetworkRequest request(QUrl::fromUserInput(toQt(address)));
    // This policy refuses a redirect from https to http, which finishes with
    // InsecureRedirectError.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(platform::MaxRedirects);
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Grocella"));
    QNetworkReply *reply = manager_->get(request);
    reply_ = reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [this, reply](qint64 received, qint64 total) {
                         // Progress from a reply that is no longer current is ignored.
                         if (reply != reply_) return;
                         if (received > static_cast<qint64>(platform::MaxPageBytes) ||
                             total > static_cast<qint64>(platform::MaxPageBytes)) {
                             tooLarge_ = true;
                             reply->abort(); // finished follows, reporting the size
                             return;
                         }
                         if (handlers_.progress) handlers_.progress(received, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finish(reply); });
}

void QtDownloader::finish(QNetworkReply *reply) {
    reply->deleteLater();
    // deleteLater comes before the check, so a cancelled reply is freed too.
    if (reply != reply_) return; // cancelled
    reply_.clear();
    platform::Download d;
    if (tooLarge_) {
        d.error = "The page is larger than 10 MB and was not read:" + crlf + address_;
    } else if (reply->error() != QNetworkReply::NoError) {
        d.error = describe(reply, address_);
    } else {
        const QByteArray body = reply->readAll();
        // The body is measured again here, since only the counts that progress reported were
        // checked before.
        if (body.size() > static_cast<qsizetype>(platform::MaxPageBytes)) {
            d.error = "The page is larger than 10 MB and was not read:" + crlf + address_;
        } else {
            d.ok = true;
            d.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
        }
    }
    // The handlers may start another download: they are moved out first.
    Handlers handlers = std::move(handlers_);
    // A moved-from std::function is valid but unspecified, so it is emptied explicitly.
    handlers_ = {};
    if (handlers.finished) handlers.finished(std::move(d));
}

void QtDownloader::cancel() {
    // reply_ is cleared before abort emits finished, so finish sees a reply other than reply_ and
    // only deletes it.
    if (QNetworkReply *reply = reply_.data()) {
        reply_.clear();
        handlers_ = {};
        reply->abort();
    }
}

} // namespace qtui
