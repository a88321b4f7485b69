// A tiny HTTP/1.0 server on 127.0.0.1 for the loader tests: fixed answers by path, an answer
// after a delay, or a connection accepted and never answered. One thread, polled with a short
// timeout so it stops promptly; each connection is served within a bounded time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace config_test {

// Serves canned answers to HTTP clients in the same process. The constructor opens the socket and
// starts one thread, which accepts a connection, reads the request up to its blank line, looks the
// path up and replies before it takes the next. Tests register answers from their own thread, so
// the table is behind a mutex, while the stop flag and the request count are atomic. The
// destructor ends the thread before it closes the sockets.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        int delay_ms = 0;
        bool never_answer = false;
    };

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which is read back below for url(), so test
        // runs side by side do not collide.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because serve() uses the listening socket straight away.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        // Joined before the closes below, since the thread uses both the listener and held_. A
        // client that never finishes its request can hold this up for about 2 s.
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(a);
    }
    int requests() const { return requests_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The short wait is what lets the loop notice stop_ without a connection coming in.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            // Counts every accepted connection, also those that get a 404 or no answer.
            ++requests_;
            handle(fd);
        }
    }

    void handle(int fd) {
        std::string request;
        char buf[2048];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // A request may arrive in pieces, so reading goes on until the blank line, the deadline,
        // or the client closing.
        while (request.find("\r\n\r\n") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // "GET /a HTTP/1.0" gives start 4 and the path "/a". A query string stays part of the
        // path. With no space in the request, find() + 1 wraps to 0 and the whole text is taken as
        // the path.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Answer a{404, "not found", 0, false};
        {
            // The answer is copied out, so the lock is not held during the delay or the send.
            std::lock_guard lock(mutex_);
            if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
        }
        if (a.never_answer) {
            held_.push_back(fd);  // open and silent until the server goes
            return;
        }
        // Waits in slices of 10 ms so that stopping cuts it short; 25 ms becomes three slices.
        // Other clients wait meanwhile, as there is only one thread.
        for (int waited = 0; waited < a.delay_ms && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string reply = "HTTP/1.0 " + std::to_string(a.status) + " X\r\nContent-Length: " +
                                  std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                  a.body;
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    // Used by the server thread, and by the destructor only after the join, so it needs no lock.
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace config_test
