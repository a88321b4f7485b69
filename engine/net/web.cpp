// The transfer driver behind the web requests: one curl multi handle, driven without blocking
// from poll(). Outcomes known when a request starts (local files, offline, refused addresses)
// wait for the next poll so every request completes the same way.
#include "engine/net/web.h"

#include "engine/core/process_state.h"
#include "engine/net/reachability.h"
#include "engine/platform/paths.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace engine::web {
namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::string percent_decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool is_inside(const std::filesystem::path& file, const std::filesystem::path& root) {
    std::error_code ec;
    const auto canonical_root = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    const auto relative = file.lexically_relative(canonical_root);
    return !relative.empty() && *relative.begin() != "..";
}

long milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

} // namespace

class Transfers {
public:
    static Transfers& instance() {
        static Transfers transfers;
        return transfers;
    }

    WebRequestPtr start(std::string url, const WebLimits& limits) {
        auto request = std::make_shared<WebRequest>(std::move(url));
        const std::string& address = request->url();
        if (starts_with_nocase(address, "http://") || starts_with_nocase(address, "https://")) {
            if (internet_reachability() == Reachability::not_reachable)
                settle(request, "no internet connection (offline)");
            else
                start_transfer(request, limits);
        } else if (starts_with_nocase(address, "file://")) {
            read_file(request, percent_decode(std::string_view(address).substr(7)), limits);
        } else if (address.starts_with('/')) {
            read_file(request, address, limits);
        } else {
            settle(request, "unsupported address: " + address);
        }
        return request;
    }

    void poll() {
        if (!active_.empty()) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left))
                if (message->msg == CURLMSG_DONE)
                    finish_transfer(message->easy_handle, message->data.result);
        }
        auto settled = std::move(settled_);
        settled_.clear();
        for (const WebRequestPtr& request : settled)
            request->done_ = true;
    }

    int in_flight() const { return static_cast<int>(active_.size() + settled_.size()); }

    void abort_all() {
        for (auto& [easy, transfer] : active_) {
            transfer->request->error_ = "aborted";
            transfer->request->done_ = true;
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        active_.clear();
        for (const WebRequestPtr& request : settled_) {
            request->error_ = "aborted";
            request->done_ = true;
        }
        settled_.clear();
    }

    WebLimits defaults;

private:
    struct Transfer {
        WebRequestPtr request;
        std::size_t max_bytes = 0;
        bool too_large = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Transfers() {
        abort_all();
        curl_multi_cleanup(multi_);
    }

    void settle(const WebRequestPtr& request, std::string error) {
        request->error_ = std::move(error);
        settled_.push_back(request);
    }

    // Only the game's own packaged files and the data folder may be read: addresses come from
    // downloaded configuration too, and must not reach anything else on the machine.
    void read_file(const WebRequestPtr& request, const std::string& path, const WebLimits& limits) {
        std::error_code ec;
        const auto file = std::filesystem::weakly_canonical(path, ec);
        if (ec || !path.starts_with('/') ||
            !(is_inside(file, streaming_assets_path()) || is_inside(file, persistent_data_path())))
            return settle(request, "refused: " + path +
                                       " is outside the streaming assets and the data folder");
        std::ifstream in(file, std::ios::binary);
        if (!std::filesystem::is_regular_file(file, ec) || !in)
            return settle(request, "file not found: " + path);
        request->body_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (request->body_.size() > limits.max_bytes) {
            request->body_.clear();
            return settle(request, "file larger than " + std::to_string(limits.max_bytes) +
                                       " bytes: " + path);
        }
        settled_.push_back(request);
    }

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        std::string& body = transfer.request->body_;
        const std::size_t bytes = size * count;
        if (body.size() + bytes > transfer.max_bytes) {
            transfer.too_large = true;
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(data, bytes);
        return bytes;
    }

    void start_transfer(const WebRequestPtr& request, const WebLimits& limits) {
        CURL* easy = curl_easy_init();
        if (!easy) return settle(request, "cannot start a transfer");
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        transfer->max_bytes = limits.max_bytes;
        curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfers::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connect_seconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(limits.total_seconds));
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            return settle(request, "cannot start a transfer");
        }
        active_.emplace(easy, std::move(transfer));
    }

    void finish_transfer(CURL* easy, CURLcode result) {
        const auto it = active_.find(easy);
        if (it == active_.end()) return;
        Transfer& transfer = *it->second;
        WebRequest& request = *transfer.request;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request.status_);
        if (transfer.too_large)
            request.error_ = "answer larger than " + std::to_string(transfer.max_bytes) + " bytes";
        else if (result != CURLE_OK)
            request.error_ = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
        else if (request.status_ >= 400)
            request.error_ = "HTTP error " + std::to_string(request.status_);
        request.done_ = true;
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        active_.erase(it);
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;
    std::vector<WebRequestPtr> settled_;
};

WebRequestPtr get(std::string url, const WebLimits& limits) {
    return Transfers::instance().start(std::move(url), limits);
}
WebRequestPtr get(std::string url) {
    return get(std::move(url), default_limits());
}

const WebLimits& default_limits() {
    return Transfers::instance().defaults;
}
void set_default_limits(const WebLimits& limits) {
    Transfers::instance().defaults = limits;
}

void poll() {
    Transfers::instance().poll();
}
int in_flight() {
    return Transfers::instance().in_flight();
}

void reset() {
    Transfers& transfers = Transfers::instance();
    transfers.abort_all();
    transfers.defaults = WebLimits{};
    set_internet_reachability(Reachability::local_area_network);
}
const ProcessState process_state(&reset);

} // namespace engine::web
