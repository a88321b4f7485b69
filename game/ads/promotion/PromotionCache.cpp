/*
 * Turns promotion links into cached image files and shown pictures. The package id in a link,
 * joined with a link key, names the file, so the icon and the full-screen image of one app do not
 * collide. show_image runs cache_image first, which downloads only when the file is missing, and
 * then loads the picture from disk. Failures are logged once per distinct line and reported
 * through flags or a hidden object.
 */
#include "game/ads/promotion/PromotionCache.h"

#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/net/web.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "game/ads/config/ReaderXMLController.h"

std::optional<std::string> PromotionLinkRules::Get_package(std::string_view link,
                                                           std::string_view endkey) {
    return ReaderXMLController::Get_package(link, endkey);
}

// Gives the address to download from. The last segment is cut off, so "a/b/c" gives "a/b", but a
// link ending in "dl=1" is kept whole. A link without any slash gives nothing.
std::optional<std::string> PromotionLinkRules::Get_link(std::string_view link) {
    const std::size_t slash = link.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    if (link.ends_with("dl=1")) return std::string(link);
    return std::string(link.substr(0, slash));
}

namespace promotion {
namespace {

std::set<std::string> logged_lines;
const engine::ProcessState logged_lines_state{[] { logged_lines.clear(); }};

}  // namespace

// The id becomes part of a file name and of a store link, so only ASCII letters, digits, "_" and
// "." pass. "com.app_1" is accepted; "a/b", "a..b" and an empty id are not.
bool is_safe_package(std::string_view package) {
    if (package.empty() || package.size() > 255 || package.find("..") != std::string_view::npos)
        return false;
    for (const char c : package)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.'))
            return false;
    return true;
}

std::optional<std::string> safe_package(std::string_view link) {
    std::optional<std::string> package = PromotionLinkRules::Get_package(link, ".");
    if (package && is_safe_package(*package)) return package;
    // The link is shown cut short: it is outside input of any length.
    log_once("promotion link skipped, no valid package id: " + std::string(link.substr(0, 120)));
    return std::nullopt;
}

std::filesystem::path cache_file(const std::string& package, const std::string& linkKey) {
    return engine::persistent_data_path() / (package + linkKey + ".png");
}

bool is_cached(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form does not throw on a file system error; the file then counts as not
    // cached.
    return std::filesystem::is_regular_file(file, ec);
}

bool load_cached(const std::filesystem::path& file, engine::Texture& tex) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string why = "cannot be read";
    if (in.bad() || !tex.load_image(bytes, &why)) {
        log_once("promotion image " + file.filename().string() + " not shown: " + why);
        return false;
    }
    return true;
}

bool write_cache_file(const std::filesystem::path& file, std::string_view bytes) {
    // The temporary's name never ends in ".png", so it never passes for a cached image.
    std::string why;
    if (engine::write_file_atomically(file, bytes, &why)) return true;
    log_once("promotion image " + file.filename().string() + " not cached: " + why);
    return false;
}

std::string store_link(const std::string& package) { return "market://details?id=" + package; }

// The link and key are taken by value, so the routine keeps its own copies across frames. `cached`
// is a reference and must outlive the routine; callers keep it in the coroutine that awaits this
// one.
engine::Routine cache_image(std::string link, std::string linkKey, bool& cached) {
    cached = false;
    const std::optional<std::string> package = safe_package(link);
    if (!package) co_return;
    const std::filesystem::path file = cache_file(*package, linkKey);
    if (is_cached(file)) {
        cached = true;
        co_return;
    }
    const std::optional<std::string> address = PromotionLinkRules::Get_link(link);
    if (!address) co_return;
    engine::WebLimits limits = engine::web::default_limits();
    limits.max_bytes = kMaxImageBytes;
    const engine::WebRequestPtr request = engine::web::get(*address, limits);
    // Polled frame by frame: no lambda temporary inside a co_await (a GCC 12 fault).
    while (!request->done()) co_await engine::next_frame();
    std::string why;
    engine::Texture picture(250, 250);
    if (request->is_error())
        why = request->error();
    else if (picture.load_image(request->text(), &why))
        cached = write_cache_file(file, request->text());
    if (!why.empty()) log_once("promotion image " + *address + " not cached: " + why);
}

// tex, raw and shown are used after the wait, so they must still exist when the download ends.
engine::Routine show_image(std::string link, std::string linkKey, engine::Texture& tex,
                           engine::RawImage* raw, engine::Object& shown) {
    bool cached = false;
    // Named first: no temporary inside a co_await (a GCC 12 fault).
    engine::Routine fetch = cache_image(link, linkKey, cached);
    co_await fetch;
    // The order matters: `cached` is true only if the link gave a valid package, so the
    // dereference is reached only when there is one.
    if (!cached || !load_cached(cache_file(*safe_package(link), linkKey), tex)) {
        engine::debug_log("icon not find");
        shown.set_active(false);
        co_return;
    }
    if (raw) {
        raw->set_enabled(true);
        raw->texture_bytes = tex.bytes();
    }
}

void log_once(const std::string& line) {
    // insert reports whether the line was new, so a message repeated by every rotation is logged a
    // single time until the set is cleared.
    if (logged_lines.insert(line).second) engine::debug_log(line);
}

}  // namespace promotion
