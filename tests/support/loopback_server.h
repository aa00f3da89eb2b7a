// A small HTTP server on 127.0.0.1 for download tests: it answers each path with what the
// test gave for it, on a port of its own, until it is destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
  public:
    // Drip and announced-length settings let a test imitate slow or truncated downloads.
    struct Reply {
        int status = 200;
        std::string headers; // extra header lines, each ending in "\r\n"
        std::string body;
        // Sent this many bytes at a time, a pause between: a slow page.
        std::size_t dripBytes = 0;
        std::chrono::milliseconds dripPause{0};
        // The length announced, when it is not the body's (an oversized page).
        long long announcedLength = -1;
    };

    // Binding to port 0 lets the system pick a free loopback port, which getsockname reads back
    // into port_. The accept thread starts only after port_ is set.
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(listener_, 16);
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &len);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    // The listener is shut down so a pending poll wakes. The acceptor is joined before the socket
    // is closed, so accept never runs on a closed descriptor. Once the acceptor is joined no
    // worker can be added, so the workers are swapped out under the lock and joined outside it.
    ~LoopbackServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        ::close(listener_);
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (auto &t : workers)
            t.join();
    }

    void route(const std::string &path, Reply reply) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(reply);
    }
    std::string url(const std::string &path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }
    // The paths asked for, in order.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    // The 100 ms poll timeout means stopping_ is checked at least that often, even with no client.
    void acceptLoop() {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }

    // Reading stops at the blank line ending the headers, or early on error, peer close or
    // shutdown. The request is then parsed with whatever arrived.
    void serve(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (stopping_ || ::poll(&p, 1, 100) < 0) break;
            if (!(p.revents & POLLIN)) continue;
            const auto n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /a HTTP/1.1", start is 4 and the path is "/a".
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Reply reply;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            // Every request is recorded, unrouted ones included.
            requests_.push_back(path);
            if (auto it = routes_.find(path); it != routes_.end()) {
                // The reply is copied so sending happens without holding the lock.
                reply = it->second;
                found = true;
            }
        }
        if (!found) reply = {404, "", "<html><body>Not here</body></html>"};
        // A larger announced length than the body leaves the client reading a short body.
        const long long length = reply.announcedLength >= 0
                                     ? reply.announcedLength
                                     : static_cast<long long>(reply.body.size());
        // Only 200 and 404 get their proper reason phrase; any other code reads "Status".
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                           (reply.status == 200   ? "OK"
                            : reply.status == 404 ? "Not Found"
                                                  : "Status") +
                           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                           std::to_string(length) + "\r\nConnection: close\r\n" + reply.headers +
                           "\r\n";
        bool ok = sendAll(fd, head);
        // With no drip, step is the whole body, so it goes in one send. An empty body sends
        // nothing, even though step is 0. For a 10-byte body with dripBytes 4, the chunks are 4, 4
        // and 2, with a pause after each.
        const std::size_t step = reply.dripBytes ? reply.dripBytes : reply.body.size();
        for (std::size_t at = 0; ok && at < reply.body.size() && !stopping_; at += step) {
            ok = sendAll(fd, reply.body.substr(at, step));
            if (reply.dripPause.count()) std::this_thread::sleep_for(reply.dripPause);
        }
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    static bool sendAll(int fd, const std::string &data) {
        for (std::size_t sent = 0; sent < data.size();) {
            // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE.
            const auto n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requests_;
};
