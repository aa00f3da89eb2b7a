// Atomic rewrites done on one writer thread, so a command on a large file does not wait
// for the disk; every other use of the path waits for them instead.
#include "platform/files.h"
#include "platform/files_detail.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace files {

namespace {

// As writing_, a Job with null content means no write is under way, which await tests before
// comparing paths.
struct Job {
    std::string path;
    SharedBytes content;
};

// add queues a job and starts the thread on first use, run writes the jobs one by one, and await
// blocks on done_ until the writes it asks about are finished; unfinished_ counts queued jobs not
// yet finished.
class Writer {
  public:
    // run returns only once waiting_ is empty, so the jobs still queued are written before the
    // thread is joined.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        queued_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void add(const std::string &path, const SharedBytes &content) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        // Only waiting jobs merge: three adds of one path before the thread takes it make one
        // write of the last content, counted once; an add during that path's write queues a new
        // job.
        for (auto &job : waiting_)
            if (job.path == path) {
                job.content = content; // the later write supersedes the waiting one
                return;
            }
        waiting_.push_back({path, content});
        ++unfinished_;
        queued_.notify_one();
    }

    bool pending() const { return unfinished_ > 0; }

    SharedBytes pendingContent(const std::string &path) {
        std::lock_guard lock(mutex_);
        for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it)
            if (it->path == path) return it->content;
        return writing_.path == path ? writing_.content : nullptr;
    }

    // With a path it waits while that path is waiting or being written; with null, until every job
    // is done.
    void await(const std::string *path) {
        if (unfinished_ == 0) return;
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            if (!path) return unfinished_ == 0;
            if (writing_.content && writing_.path == *path) return false;
            for (const auto &job : waiting_)
                if (job.path == *path) return false;
            return true;
        });
    }

    std::vector<FailedWrite> takeFailed() {
        std::lock_guard lock(mutex_);
        return std::exchange(failed_, {});
    }

  private:
    // The lock is released around replaceFile so callers do not wait for the disk; only a
    // FileError is kept, for takeFailed. writing_ is cleared before done_ is notified, so a waiter
    // for this path sees it finished.
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return; // stopping, with nothing left to write
            writing_ = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            std::optional<FileError> failure;
            try {
                detail::replaceFile(writing_.path, *writing_.content);
            } catch (const FileError &e) {
                failure = e;
            }
            lock.lock();
            if (failure) failed_.push_back({writing_.path, *failure});
            writing_ = {};
            --unfinished_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_, done_;
    std::deque<Job> waiting_;
    Job writing_;
    std::vector<FailedWrite> failed_;
    std::atomic<int> unfinished_{0};
    bool stopping_ = false;
    std::thread thread_;
};

// Made on first use; at exit its destructor joins the thread.
Writer &writer() {
    static Writer w;
    return w;
}

std::atomic<bool> inBackground{false};

} // namespace

void detail::awaitWrite(const std::string &path) {
    writer().await(&path);
}

void setWritingInBackground(bool on) {
    inBackground = on;
}

void writeAtomicInBackground(const std::string &path, const SharedBytes &before,
                             const SharedBytes &content) {
    if (!inBackground) return writeAtomicKnown(path, before, content);
    detail::aboutToChangeKnown(path, before, content);
    writer().add(path, content);
}

void waitForWrites() {
    writer().await(nullptr);
}

bool writesPending() {
    return writer().pending();
}

SharedBytes pendingWrite(const std::string &path) {
    return writer().pending() ? writer().pendingContent(path) : nullptr;
}

std::vector<FailedWrite> takeFailedWrites() {
    return writer().takeFailed();
}

} // namespace files
