#include "platform/qt/qt_file_watch.h"

#include "platform/files.h"

#include <QFile>

namespace qtui {

namespace {

// Notices come in bursts (a sync tool writes a temporary file, then renames it); the
// application looks once they have settled.
constexpr int SettleMs = 300;
// Where notices are not delivered, a look every few seconds still finds the change.
constexpr int PollMs = 5000;

QString qPath(const std::string &path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

QtFileWatch::QtFileWatch() {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { notify(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { noticed(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { noticed(); });
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { notify(); });
}

void QtFileWatch::watch(const std::vector<std::string> &paths) {
    paths_ = paths;
    // Only the paths no longer wanted are let go: a path removed and added again at once
    // can lose its new watch to the old one's late end notice.
    QStringList wanted;
    for (const auto &p : paths_)
        wanted << qPath(p);
    QStringList unwanted;
    for (const auto &p : watcher_.files() + watcher_.directories())
        if (!wanted.contains(p)) unwanted << p;
    if (!unwanted.isEmpty()) watcher_.removePaths(unwanted);
    rearm();
    if (!poll_.isActive()) poll_.start();
}

void QtFileWatch::noticed() {
    rearm();
    settle_.start();
}

// A file renamed over a watched one, or created where one was missing, is watched anew.
void QtFileWatch::rearm() {
    QStringList missing;
    const auto files = watcher_.files(), dirs = watcher_.directories();
    for (const auto &p : paths_) {
        const QString q = qPath(p);
        if (files.contains(q) || dirs.contains(q)) continue;
        if (QFile::exists(q)) missing << q;
    }
    if (!missing.isEmpty()) watcher_.addPaths(missing);
}

QtFileWatch::~QtFileWatch() {
    // The reading posts its result to this watch: it ends first.
    if (reading_.joinable()) reading_.join();
}

void QtFileWatch::notify() {
    if (readingAside_) {
        // Looked at once the reading under way is taken in.
        noticedWhileReading_ = true;
        return;
    }
    rearm();
    if (readAside) {
        if (auto reading = readAside()) return lookAfterReading(std::move(reading));
    }
    if (onChange) onChange();
}

void QtFileWatch::lookAfterReading(FileWatch::Reading reading) {
    if (reading_.joinable()) reading_.join();
    readingAside_ = true;
    reading_ = std::thread([this, reading = std::move(reading)] {
        FileWatch::TakeReading take;
        try {
            take = reading();
        } catch (...) {
            // The look reads again itself, and reports what fails there.
        }
        QMetaObject::invokeMethod(
            this,
            [this, take = std::move(take)] {
                readingAside_ = false;
                if (take) take();
                if (onChange) onChange();
                if (noticedWhileReading_) {
                    noticedWhileReading_ = false;
                    notify();
                }
            },
            Qt::QueuedConnection);
    });
}

QtDeferred::~QtDeferred() {
    for (auto &[key, timer] : timers_)
        delete timer;
}

void QtDeferred::callAfter(const std::string &key, double seconds, std::function<void()> call) {
    QTimer *&timer = timers_[key];
    if (!timer) {
        timer = new QTimer;
        timer->setSingleShot(true);
    }
    timer->disconnect();
    QObject::connect(timer, &QTimer::timeout, [call = std::move(call)] { call(); });
    timer->start(static_cast<int>(seconds * 1000));
}

void QtDeferred::cancel(const std::string &key) {
    if (auto it = timers_.find(key); it != timers_.end()) it->second->stop();
}

bool QtDeferred::pending(const std::string &key) const {
    auto it = timers_.find(key);
    return it != timers_.end() && it->second->isActive();
}

} // namespace qtui
