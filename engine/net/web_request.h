// One web request as the game sees it: a shared handle that the transfer driver completes on the
// main thread, in engine::web::poll(). Once done() is true nothing about it changes again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

namespace web {
class Transfers;
}

// Every request has a time limit: for the connection and for the whole transfer.
struct WebLimits {
    double connect_seconds = 10;
    double total_seconds = 30;
    // A larger answer is an error rather than an unbounded allocation.
    std::size_t max_bytes = std::size_t{64} << 20;
};

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    // Done and failed: no answer within the limits, no connection, an HTTP status of 400 or
    // more, an address that may not be fetched.
    bool is_error() const { return done_ && !error_.empty(); }
    const std::string& error() const { return error_; }
    // The HTTP status of the answer; 0 when there was none (files, failed connections).
    long status() const { return status_; }

    // The body, complete once done().
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }

private:
    friend class web::Transfers;

    std::string url_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

} // namespace engine
