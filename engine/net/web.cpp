// The transfer driver behind the web requests: one curl multi handle, driven without blocking
// from poll(). Outcomes known when a request starts (local files, offline, refused addresses)
// wait for the next poll so every request completes the same way.
#include "engine/net/web.h"

#include "engine/core/process_state.h"
#include "engine/net/reachability.h"
#include "engine/platform/paths.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace engine::web {
namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Decodes in one pass, so %2541 becomes %41 and is not decoded again. A percent sign without two
// hex digits after it is copied as it stands, which also keeps stoi from throwing.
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

// The path below `root`, component by component, when `path` (absolute, already normalised)
// names something inside it; empty otherwise. The root may be written as given or resolved.
std::vector<std::string> below(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code ec;
    // Both spellings are tried because the comparison is purely textual. weakly_canonical gives an
    // empty path when it fails, and that one is skipped.
    for (const std::filesystem::path& r : {root.lexically_normal(), std::filesystem::weakly_canonical(root, ec)}) {
        if (r.empty()) continue;
        const auto relative = path.lexically_relative(r);
        // With the root /data, /data/a/b.json yields a and b.json. /etc/x yields ../etc/x, whose
        // leading .. marks it as outside, and the root itself yields a single dot, which names no
        // file.
        if (relative.empty() || *relative.begin() == ".." || relative == ".") continue;
        std::vector<std::string> parts;
        for (const auto& part : relative) parts.push_back(part.string());
        return parts;
    }
    return {};
}

// Closes its descriptor on scope exit, so early returns in read_file leak nothing. It may hold -1
// for a failed open; copying is deleted because two owners would close the same number twice.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// At least 1, because curl reads 0 as its default connection timeout or as no limit on the whole
// transfer; 0.0004 seconds would otherwise truncate to 0.
long milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

} // namespace

// start either hands a request to curl or records its outcome in settled_, and poll later marks it
// done. The class stands outside the unnamed namespace because WebRequest befriends
// web::Transfers; inside, it would be a different type without access to the private fields.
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
            // finish_transfer frees the handle the message belongs to, so the message must not be
            // used after that call.
            while (CURLMsg* message = curl_multi_info_read(multi_, &left))
                if (message->msg == CURLMSG_DONE)
                    finish_transfer(message->easy_handle, message->data.result);
        }
        // The clear leaves the member reliably empty after the move, so an outcome is completed
        // once and later requests wait for the next poll.
        auto settled = std::move(settled_);
        settled_.clear();
        for (const WebRequestPtr& request : settled)
            request->done_ = true;
    }

    int in_flight() const { return static_cast<int>(active_.size() + settled_.size()); }

    // Settled requests are overwritten too: a local file already read in full still ends as
    // aborted if no poll came between.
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
    // curl holds raw pointers to this object and its error buffer, so it must neither move nor die
    // before the easy handle is cleaned up. The shared request keeps the body alive even if the
    // caller drops its own handle.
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

    // Leaves done_ unset for the next poll. The error must not be empty, or the request would
    // count as a success.
    void settle(const WebRequestPtr& request, std::string error) {
        request->error_ = std::move(error);
        settled_.push_back(request);
    }

    // Only the game's own packaged files and the data folder may be read: addresses come from
    // downloaded configuration too, and must not reach anything else on the machine. The file
    // is opened by walking from the allowed folder one name at a time, following no symbolic
    // link, and what was opened is checked and read through that one descriptor: swapping a
    // folder for a link between a check and the read reaches nothing outside.
    void read_file(const WebRequestPtr& request, const std::string& path, const WebLimits& limits) {
        const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
        std::vector<std::string> parts;
        std::filesystem::path root;
        if (path.starts_with('/'))
            for (const std::filesystem::path& r : {streaming_assets_path(), persistent_data_path()})
                if (parts = below(file, r); !parts.empty()) {
                    root = r;
                    break;
                }
        if (parts.empty())
            return settle(request, "refused: " + path + " is outside the streaming assets and the data folder");

        // The root may itself be a link, the names below it may not. Each folder is opened
        // relative to the previous one, which is closed when the new descriptor replaces it. For
        // a, b and c.json the loop opens a and b; a failure leaves -1 and ends it.
        auto dir = std::make_unique<Descriptor>(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (std::size_t i = 0; dir->fd >= 0 && i + 1 < parts.size(); ++i)
            dir = std::make_unique<Descriptor>(
                ::openat(dir->fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // Non-blocking, so a pipe or a device opens at once and is refused below.
        const Descriptor in(dir->fd < 0 ? -1
                                        : ::openat(dir->fd, parts.back().c_str(),
                                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (in.fd < 0) {
            if (errno == ELOOP || errno == ENOTDIR)
                return settle(request, "refused: " + path + " goes through a symbolic link or a non-folder");
            return settle(request, "file not found: " + path + " (" + std::strerror(errno) + ")");
        }
        struct stat st {};
        if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode))
            return settle(request, "refused: " + path + " is not a regular file");
        if (static_cast<std::uintmax_t>(st.st_size) > limits.max_bytes)
            return settle(request, "file larger than " + std::to_string(limits.max_bytes) + " bytes: " + path);

        // Never more than the limit, and no longer than the request's time limit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limits.total_seconds);
        std::string body(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t used = 0;
        // The size from fstat is a first guess, as the file can change during the read. The buffer
        // may grow to one byte over the limit, to tell a full file from one too large. With a
        // limit of 10, a 10-byte file fills the buffer, grows it to 11 and then reads 0, so it
        // passes; an eleventh byte is refused.
        for (;;) {
            if (used == body.size()) {
                if (body.size() >= limits.max_bytes + 1) break;
                body.resize(std::min<std::size_t>(limits.max_bytes + 1, body.size() + 65536));
            }
            const ssize_t n = ::read(in.fd, body.data() + used, body.size() - used);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return settle(request, "cannot read " + path + ": " + std::strerror(errno));
            if (n == 0) break;
            used += static_cast<std::size_t>(n);
            if (std::chrono::steady_clock::now() > deadline)
                return settle(request, "reading " + path + " took longer than the time limit");
        }
        if (used > limits.max_bytes)
            return settle(request, "file larger than " + std::to_string(limits.max_bytes) + " bytes: " + path);
        body.resize(used);
        request->body_ = std::move(body);
        settled_.push_back(request);
    }

    // Returning the error makes curl end the transfer, and too_large lets finish_transfer name the
    // real reason. With a limit of 10 and 8 bytes stored, a chunk of 2 fits and one of 3 is
    // refused whole.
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
        // The pointer survives the move into active_, since only the unique_ptr moves and not the
        // Transfer.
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
        // too_large comes first because result then holds only the write failure it caused. curl
        // counts an HTTP status of 400 or more as a success, so it becomes an error here, with the
        // body kept.
        if (transfer.too_large)
            request.error_ = "answer larger than " + std::to_string(transfer.max_bytes) + " bytes";
        else if (result != CURLE_OK)
            request.error_ = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
        else if (request.status_ >= 400)
            request.error_ = "HTTP error " + std::to_string(request.status_);
        request.done_ = true;
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        // Must come last: curl may use the Transfer until the cleanup, and the references above
        // can dangle once the entry is gone.
        active_.erase(it);
    }

    CURLM* multi_ = nullptr;
    // Keyed by the easy handle, which is how a finished message finds its transfer.
    std::map<CURL*, std::unique_ptr<Transfer>> active_;
    std::vector<WebRequestPtr> settled_;
};

WebRequestPtr get(std::string url, const WebLimits& limits) {
    return Transfers::instance().start(std::move(url), limits);
}
WebRequestPtr get(std::string url) {
    return get(std::move(url), default_limits());
}

// Refers to the live value, so a later set_default_limits or reset shows through it. Running
// transfers keep the limits they started with.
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
