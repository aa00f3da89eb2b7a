// Changes on disk in a real session: QFileSystemWatcher on the data files and their
// folder, armed again after a sync tool replaces a file by renaming another over it (the
// watch on the old file ends with it), and a slow poll for file systems that deliver no
// notices (network mounts, some FUSE folders). A burst of notices makes one call.
#pragma once

#include "platform/file_watch.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <map>
#include <thread>

namespace qtui {

class QtFileWatch : public QObject, public platform::FileWatch {
    Q_OBJECT
  public:
    QtFileWatch();
    ~QtFileWatch() override;
    void watch(const std::vector<std::string> &paths) override;

  private:
    void noticed();
    void rearm();
    void notify();
    // onChange, after the reading readAside asks for, made on another thread.
    void lookAfterReading(FileWatch::Reading reading);

    QFileSystemWatcher watcher_;
    QTimer settle_; // gathers a burst of notices into one
    QTimer poll_;
    std::vector<std::string> paths_;
    std::thread reading_; // the reading made aside, if one was made
    bool readingAside_ = false;
    bool noticedWhileReading_ = false;
};

// Deferred calls on single-shot timers of the event loop.
class QtDeferred : public platform::Deferred {
  public:
    ~QtDeferred() override;
    void callAfter(const std::string &key, double seconds, std::function<void()> call) override;
    void cancel(const std::string &key) override;
    bool pending(const std::string &key) const override;

  private:
    std::map<std::string, QTimer *> timers_;
};

} // namespace qtui
