/*
 * Fetches a web address at once over plain HTTP/1.0, from this machine's loopback interface only,
 * and follows redirects. `parse` splits an address into scheme, host, port and path, and `resolve`
 * turns a redirect's Location into a full address. `fetch` loops once per hop: it parses, refuses
 * non-loopback hosts and https, connects, sends a GET, reads until the server closes under one
 * deadline, checks the size limit and the status, and either follows a 3xx or returns. `start`
 * runs `fetch` to the end and passes the result to `finished` before it returns, so nothing is
 * ever left running.
 */
#include "platform/headless/loopback_downloader.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace headless {

namespace {

struct Address {
    bool https = false;
    std::string host;
    int port = 80;
    std::string path;
};

bool parse(const std::string &address, Address &out) {
    std::string rest;
    auto lower = [](std::string s) {
        for (char &c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    if (lower(address.substr(0, 7)) == "http://") {
        rest = address.substr(7);
    } else if (lower(address.substr(0, 8)) == "https://") {
        out.https = true;
        rest = address.substr(8);
    } else {
        // Any scheme other than http or https is refused, and so is an address with no scheme.
        return false;
    }
    const auto slash = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (out.path[0] != '/') out.path = "/" + out.path;
    if (const auto hash = out.path.find('#'); hash != std::string::npos) out.path.resize(hash);
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    out.port = out.https ? 443 : 80;
    // A bracketed IPv6 literal: "[::1]:9000" gives host "::1" and leaves ":9000" for the port
    // check.
    if (!authority.empty() && authority[0] == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) return false;
        out.host = authority.substr(1, close - 1);
        authority.erase(0, close + 1);
    } else {
        const auto colon = authority.find(':');
        out.host = authority.substr(0, colon);
        authority.erase(0, colon == std::string::npos ? authority.size() : colon);
    }
    if (!authority.empty()) {
        // After the host, only ":" followed by a number may remain; a lone ":" fails.
        if (authority[0] != ':' || authority.size() == 1) return false;
        try {
            out.port = std::stoi(authority.substr(1));
        } catch (const std::exception &) {
            return false;
        }
        if (out.port <= 0 || out.port > 65535) return false;
    }
    out.host = lower(out.host);
    return !out.host.empty();
}

// A redirect's Location against the address it came from.
std::string resolve(const Address &base, const std::string &location) {
    // Any location containing "://" is taken as already absolute.
    if (location.find("://") != std::string::npos) return location;
    // The origin always carries an explicit port and puts an IPv6 host back in brackets, so the
    // resolved address parses to the same host and port.
    const std::string origin =
        std::string(base.https ? "https://" : "http://") +
        (base.host.find(':') != std::string::npos ? "[" + base.host + "]" : base.host) + ":" +
        std::to_string(base.port);
    // A scheme-relative location keeps the current scheme.
    if (location.starts_with("//")) return std::string(base.https ? "https:" : "http:") + location;
    if (location.starts_with("/")) return origin + location;
    // A relative location replaces the last path segment: base path "/docs/page.html" and location
    // "next.html" give origin + "/docs/next.html".
    const auto dir = base.path.substr(0, base.path.rfind('/') + 1);
    return origin + dir + location;
}

// Closes the descriptor when it goes out of scope, so each early return in `fetch` closes its
// connection; a failed socket() (-1) is not closed.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Reason phrases for common error codes; any other code gives an empty string, and the error
// message then omits the phrase.
std::string statusText(int code) {
    switch (code) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 410:
        return "Gone";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "";
    }
}

} // namespace

void LoopbackDownloader::start(const std::string &address, Handlers handlers) {
    platform::Download d = fetch(address, handlers);
    if (handlers.finished) handlers.finished(std::move(d));
}

platform::Download LoopbackDownloader::fetch(const std::string &first,
                                             const Handlers &handlers) const {
    using Clock = std::chrono::steady_clock;
    platform::Download d;
    const std::string crlf = "\r\n";
    std::string address = first;
    for (int redirects = 0;; ++redirects) {
        Address a;
        if (!parse(address, a)) {
            d.error = "This is not a web address:" + crlf + address;
            return d;
        }
        // Only the literal "::1" uses IPv6; "localhost" connects over IPv4.
        const bool v6 = a.host == "::1";
        if (a.host != "127.0.0.1" && a.host != "localhost" && !v6) {
            d.error = "The address could not be reached:" + crlf + address + crlf + crlf +
                      "Only this computer's own address can be read here.";
            return d;
        }
        if (a.https) {
            d.error = "The address could not be reached:" + crlf + address + crlf + crlf +
                      "A secure connection cannot be made here.";
            return d;
        }
        // The host name is never looked up: the socket always connects to the loopback address of
        // the chosen family. The port is already limited to 1..65535 by `parse`, so the uint16_t
        // casts below keep its value.
        Socket s(::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        int rc = -1;
        if (v6) {
            sockaddr_in6 sa{};
            sa.sin6_family = AF_INET6;
            sa.sin6_port = htons(static_cast<uint16_t>(a.port));
            sa.sin6_addr = in6addr_loopback;
            rc = ::connect(s.fd(), reinterpret_cast<sockaddr *>(&sa), sizeof sa);
        } else {
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_port = htons(static_cast<uint16_t>(a.port));
            sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            rc = ::connect(s.fd(), reinterpret_cast<sockaddr *>(&sa), sizeof sa);
        }
        // A failed socket() or connect() ends the fetch, with the system's error text appended to
        // the message.
        if (s.fd() < 0 || rc != 0) {
            d.error = "The address could not be reached:" + crlf + address + crlf + crlf +
                      std::strerror(errno);
            return d;
        }
        // HTTP/1.0: the server sends the body whole and closes, never in chunks.
        const std::string request = "GET " + a.path + " HTTP/1.0\r\nHost: " + a.host + ":" +
                                    std::to_string(a.port) + "\r\nAccept: text/html,*/*\r\n\r\n";
        // send may take only part of the request, so the loop continues from the first unsent
        // byte. MSG_NOSIGNAL turns a peer that has closed into an error return instead of SIGPIPE.
        for (std::size_t sent = 0; sent < request.size();) {
            const auto n =
                ::send(s.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                d.error = "The address could not be reached:" + crlf + address;
                return d;
            }
            sent += static_cast<std::size_t>(n);
        }
        std::string response;
        std::size_t headerEnd = std::string::npos;
        long long contentLength = -1;
        // There is one deadline for the whole answer, not one per read: a server that sends a byte
        // now and then still fails once `timeoutSeconds` have passed in total. Each poll waits
        // only for the time that is left.
        const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
        char buffer[65536];
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd p{s.fd(), POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
                d.error = "The site did not answer in time:" + crlf + address;
                return d;
            }
            const auto n = ::recv(s.fd(), buffer, sizeof buffer, 0);
            if (n < 0) {
                d.error = "The connection failed while reading:" + crlf + address;
                return d;
            }
            // With HTTP/1.0 the server closing the connection marks the end of the answer.
            if (n == 0) break;
            response.append(buffer, static_cast<std::size_t>(n));
            // The header end is searched for only until it is found. Content-Length is read from a
            // lowercased copy; 17 is the length of "\r\ncontent-length:", and atoll skips the
            // spaces after the colon.
            if (headerEnd == std::string::npos) {
                headerEnd = response.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    std::string lowered = response.substr(0, headerEnd);
                    for (char &c : lowered)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    if (const auto at = lowered.find("\r\ncontent-length:");
                        at != std::string::npos)
                        contentLength = std::atoll(lowered.c_str() + at + 17);
                }
            }
            // The body so far is everything after the four bytes of "\r\n\r\n", and 0 while the
            // header is still incomplete.
            const std::size_t body =
                headerEnd == std::string::npos ? 0 : response.size() - headerEnd - 4;
            // A declared Content-Length over the limit fails before the body arrives; a body that
            // grows past the limit fails as soon as it does.
            if (body > platform::MaxPageBytes ||
                contentLength > static_cast<long long>(platform::MaxPageBytes)) {
                d.error = "The page is larger than 10 MB and was not read:" + crlf + address;
                return d;
            }
            // Progress is reported only once the header is complete. The total is -1 when the
            // server gave no Content-Length.
            if (handlers.progress && headerEnd != std::string::npos)
                handlers.progress(static_cast<std::int64_t>(body), contentLength);
        }
        // The server closed before the blank line that ends the header.
        if (headerEnd == std::string::npos) {
            d.error = "The site's answer could not be read:" + crlf + address;
            return d;
        }
        const std::string head = response.substr(0, headerEnd);
        int status = 0;
        // The version token is skipped and the code is read: "HTTP/1.1 404 Not Found" gives 404.
        if (std::sscanf(head.c_str(), "HTTP/%*s %d", &status) != 1) {
            d.error = "The site's answer could not be read:" + crlf + address;
            return d;
        }
        if (status >= 300 && status < 400) {
            std::string lowered = head;
            for (char &c : lowered)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto at = lowered.find("\r\nlocation:");
            if (at == std::string::npos) {
                d.error = "The site sent a redirect without an address:" + crlf + address;
                return d;
            }
            // 11 is the length of "\r\nlocation:". The value runs from the first non-space
            // character to the end of its line, or to the end of the header when it is the last
            // line.
            const auto start = head.find_first_not_of(' ', at + 11);
            const auto end = head.find("\r\n", start);
            // `redirects` counts the hops already followed, so exactly `platform::MaxRedirects`
            // redirects are followed and the next one fails. The message names the address first
            // asked for.
            if (redirects == platform::MaxRedirects) {
                d.error = "The page was redirected more than 5 times:" + crlf + first;
                return d;
            }
            // The new address is resolved against the current hop, not the first, and the loop
            // starts over with a fresh connection.
            address = resolve(a, head.substr(start, end == std::string::npos ? end : end - start));
            continue;
        }
        // Codes below 200 and from 400 up end the fetch: 404 gives "(HTTP 404 Not Found)", and 418
        // gives "(HTTP 418)".
        if (status < 200 || status >= 300) {
            const std::string reason = statusText(status);
            d.error = "The site answered with an error (HTTP " + std::to_string(status) +
                      (reason.empty() ? "" : " " + reason) + "):" + crlf + address;
            return d;
        }
        d.ok = true;
        // The body is everything after the header; it is not checked against Content-Length.
        d.body = response.substr(headerEnd + 4);
        return d;
    }
}

} // namespace headless
