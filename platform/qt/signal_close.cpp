#include "platform/qt/signal_close.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qtui {

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pair: the handler may do nothing but write one byte to it.
volatile sig_atomic_t writeFd = -1;
struct sigaction previous[sizeof Signals / sizeof Signals[0]];

extern "C" void onSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    if (writeFd >= 0) {
        [[maybe_unused]] const auto n = ::write(writeFd, &byte, 1);
    }
    errno = saved;
}

} // namespace

SignalClose::SignalClose(std::function<void()> close, QObject *parent)
    : QObject(parent), close_(std::move(close)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) {
        fds_[0] = fds_[1] = -1;
    } else {
        // A burst of signals must never block the handler.
        ::fcntl(fds_[0], F_SETFL, ::fcntl(fds_[0], F_GETFL) | O_NONBLOCK);
        ::fcntl(fds_[1], F_SETFL, ::fcntl(fds_[1], F_GETFL) | O_NONBLOCK);
        notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignal(); });
        writeFd = fds_[0];
        struct sigaction sa = {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            ::sigaction(Signals[i], &sa, &previous[i]);
    }
    // The session's end asks the application to save its data: it closes as by a signal,
    // asking nothing, since no one may be there to answer.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
            if (close_) close_();
        });
}

SignalClose::~SignalClose() {
    if (notifier_) {
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            ::sigaction(Signals[i], &previous[i], nullptr);
        writeFd = -1;
    }
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

void SignalClose::readSignal() {
    char buffer[64];
    bool any = false;
    while (::read(fds_[1], buffer, sizeof buffer) > 0)
        any = true;
    if (any && close_) close_();
}

} // namespace qtui
