#pragma once
// A real HTTP server on 127.0.0.1 for the network tests, with canned answers by path and query, good ones
// and every way an answer can go wrong: none at all, cut off, stalled, longer than declared, trickling in,
// chunked. It answers one connection at a time and closes it after the answer. The same server also serves
// requests sent to it as a proxy (absolute address in the request line) and records which way each
// request came.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tombolix::test {

struct CannedAnswer {
    int status = 200;
    std::string reason = "OK";
    std::string body;
    std::string location;        // sent as Location header when not empty
    int delayMs = 0;             // waits this long before answering
    bool drop = false;           // closes the connection without an answer
    bool withoutLength = false;  // no Content-Length: the body ends with the connection
    std::string lastModified;    // sent as Last-Modified header when not empty (an HTTP date)
    long sentBytes = -1;         // sends only this many bytes of the body (-1: all of it)
    bool stall = false;          // after what it sent, keeps the connection open until the client leaves
    long declaredExtra = 0;      // Content-Length says this many bytes more than the body has
    bool chunked = false;        // Transfer-Encoding: chunked, one chunk a byte; cut short by sentBytes
    int trickleMs = 0;           // sends the body a byte at a time, this long apart
};

// A port on 127.0.0.1 where nothing listens: a connection is refused.
inline int refusingPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

struct SeenRequest {
    std::string target;  // path and query
    bool viaProxy = false;
    std::string host;    // the Host header
};

class LocalHttpServer {
public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Answers for a path and query; anything else gets 404.
    void set(const std::string& target, CannedAnswer answer) {
        const std::lock_guard lock(mutex_);
        answers_[target] = std::move(answer);
    }
    std::vector<SeenRequest> seen() const {
        const std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const SeenRequest& r : seen()) out.push_back(r.target);
        return out;
    }

private:
    // Waits for the socket in short steps, so the destructor never waits for a slow answer to end.
    bool waitReadable(int fd) const {
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }
    // Waits, but not for a client that has gone: a stalled answer ends when the client gives up.
    void sleepFor(int fd, int ms) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLRDHUP, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) return;
        }
    }
    static void sendAll(int fd, const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    void serve() {
        while (waitReadable(listener_)) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            answer(fd);
            ::close(fd);
        }
    }

    void answer(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && waitReadable(fd)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const auto lineEnd = request.find("\r\n");
        const std::string line = request.substr(0, lineEnd);
        const auto first = line.find(' ');
        const auto last = line.rfind(' ');
        if (first == std::string::npos || last <= first) return;
        SeenRequest seen;
        seen.target = line.substr(first + 1, last - first - 1);
        if (seen.target.rfind("http://", 0) == 0) {
            seen.viaProxy = true;
            const auto path = seen.target.find('/', 7);
            seen.target = path == std::string::npos ? "/" : seen.target.substr(path);
        }
        const auto host = request.find("\r\nHost: ");
        if (host != std::string::npos) seen.host = request.substr(host + 8, request.find("\r\n", host + 8) - host - 8);

        CannedAnswer canned;
        {
            const std::lock_guard lock(mutex_);
            seen_.push_back(seen);
            const auto it = answers_.find(seen.target);
            if (it != answers_.end()) canned = it->second;
            else canned = CannedAnswer{404, "Not Found", "", "", 0, false, false};
        }
        sleepFor(fd, canned.delayMs);
        if (canned.drop || stopping_) return;
        std::string head = "HTTP/1.1 " + std::to_string(canned.status) + " " + canned.reason + "\r\n";
        head += "Content-Type: text/plain\r\nConnection: close\r\n";
        if (!canned.location.empty()) head += "Location: " + canned.location + "\r\n";
        if (!canned.lastModified.empty()) head += "Last-Modified: " + canned.lastModified + "\r\n";
        if (canned.chunked) head += "Transfer-Encoding: chunked\r\n";
        else if (!canned.withoutLength)
            head += "Content-Length: " + std::to_string(static_cast<long>(canned.body.size()) + canned.declaredExtra) + "\r\n";
        sendAll(fd, head + "\r\n");
        const std::size_t sent = canned.sentBytes < 0 ? canned.body.size()
                                                      : std::min(canned.body.size(), static_cast<std::size_t>(canned.sentBytes));
        if (canned.chunked) {
            for (std::size_t i = 0; i < sent; ++i) sendAll(fd, "1\r\n" + canned.body.substr(i, 1) + "\r\n");
            if (sent == canned.body.size()) sendAll(fd, "0\r\n\r\n");
        } else if (canned.trickleMs > 0) {
            for (std::size_t i = 0; i < sent && !stopping_; ++i) {
                sendAll(fd, canned.body.substr(i, 1));
                sleepFor(fd, canned.trickleMs);
            }
        } else {
            sendAll(fd, canned.body.substr(0, sent));
        }
        if (canned.stall) sleepFor(fd, 60 * 60 * 1000);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, CannedAnswer> answers_;
    std::vector<SeenRequest> seen_;
    std::thread thread_;
};

}  // namespace tombolix::test
