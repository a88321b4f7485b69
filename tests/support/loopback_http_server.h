// A tiny HTTP server on 127.0.0.1 for tests, run in a thread of its own. Each path answers
// with a fixed status, headers and body, at once or after a delay; a "silent" path accepts the
// request and never answers. Every wait is bounded, and the destructor stops the thread.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Handles connections one at a time on a background thread: serve() polls the listening socket and
// passes each accepted client to the private answer(int), which reads the request's head, looks
// its path up in answers_ and writes the response. The test's thread and the server's share
// answers_ under mutex_, and stop_ and served_ as atomics. Because clients take turns, a delayed
// answer also holds back those queued behind it, while a silent or stalled one does not: its
// socket is parked in held_ until destruction.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string extra_headers; // each ending in "\r\n"
        int delay_ms = 0;
        bool silent = false;
        // Sends the headers and this many bytes of the body, then holds the connection open.
        std::size_t stall_after = std::string::npos;
    };
    static Answer reply(int status, std::string body, std::string extra_headers = "") {
        return {status, std::move(body), std::move(extra_headers), 0, false};
    }
    static Answer delayed(int status, std::string body, int delay_ms) {
        return {status, std::move(body), "", delay_ms, false};
    }
    static Answer silence() { return {200, "", "", 0, true}; }
    static Answer stalled(int status, std::string body, std::size_t sent_bytes) {
        Answer a{status, std::move(body), "", 0, false};
        a.stall_after = sent_bytes;
        return a;
    }

    explicit LoopbackHttpServer(std::map<std::string, Answer> answers = {})
        : answers_(std::move(answers)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers can run side by side; getsockname()
        // below reads back the one chosen for url().
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 16);
        // Started last, since serve() polls listener_ at once.
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackHttpServer() {
        // The join must come before the closes: until it returns, the thread may still use
        // listener_ or add to held_.
        stop_ = true;
        thread_.join();
        for (int held : held_)
            ::close(held);
        ::close(listener_);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Counts a request before its answer is looked up, so delayed, silent and unknown paths are
    // included.
    int requests_served() const { return served_; }
    // Sets or replaces what a path answers.
    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(a);
    }

private:
    void serve() {
        while (!stop_) {
            // The 20 ms timeout is what lets the loop notice stop_ when no client connects.
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) != 1) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            answer(client);
        }
    }

    void answer(int client) {
        std::string request;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Stops at the blank line that ends the headers; a request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
               std::chrono::steady_clock::now() < deadline && !stop_) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 20) != 1) continue;
            char chunk[4096];
            const ssize_t got = ::read(client, chunk, sizeof chunk);
            if (got <= 0) break;
            request.append(chunk, static_cast<std::size_t>(got));
        }
        // For "GET /a HTTP/1.1", start is 4 and the next space is at 6, giving "/a". A query
        // string stays part of the path.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        ++served_;
        Answer answer = reply(404, "no such path");
        {
            // The answer is copied out so that the lock is not held during the delay or the send.
            std::lock_guard lock(mutex_);
            if (const auto it = answers_.find(path); it != answers_.end()) answer = it->second;
        }
        if (answer.silent) {
            held_.push_back(client);
            return;
        }
        // Sleeps in 10 ms steps to notice stop_ early, so a delay rounds up: 25 ms takes three
        // steps.
        for (int waited = 0; waited < answer.delay_ms && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string response =
            "HTTP/1.1 " + std::to_string(answer.status) +
            " Status\r\nContent-Length: " + std::to_string(answer.body.size()) +
            "\r\nConnection: close\r\n" + answer.extra_headers + "\r\n" + answer.body;
        // The default stall_after, npos, is never below the body's size, so everything is sent.
        // With a 10-byte body and stall_after 4, the last 6 bytes are held back, though
        // Content-Length still says 10.
        const std::size_t length =
            answer.stall_after < answer.body.size()
                ? response.size() - answer.body.size() + answer.stall_after
                : response.size();
        std::size_t sent = 0;
        while (sent < length) {
            // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t wrote = ::send(client, response.data() + sent, length - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        if (length < response.size()) {
            held_.push_back(client);
            return;
        }
        ::close(client);
    }

    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::vector<int> held_;
    std::thread thread_;
};
