/*
 * Reads the build's settings from a JSON file over the struct's defaults and keeps one copy for
 * the process. `load` fills a fresh struct key by key, so an absent key leaves its default, while
 * bad syntax or a wrong type throws. `get` loads on its first call and then returns the same
 * object. `set` replaces that object, and when called first it keeps the file from being read.
 */
#include "game/shared/BuildSettings.h"

#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/data/json.h"
#include "engine/platform/paths.h"

namespace {

// Stays empty if `load` throws, so the next `get` reads the file again.
std::optional<BuildSettings> g_current;

template <typename T>
void read_field(const engine::Json& obj, const char* key, T& out, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    try {
        out = it->get<T>();
    } catch (const engine::Json::exception&) {
        throw std::runtime_error(where + ": field \"" + key + "\" has the wrong type: " +
                                 it->dump());
    }
}

}  // namespace

BuildSettings BuildSettings::load(const std::filesystem::path& file) {
    BuildSettings s;
    std::ifstream in(file);
    // A file that cannot be opened gives the defaults, not an error.
    if (!in) return s;
    engine::Json j;
    try {
        j = engine::Json::parse(in);
    } catch (const engine::Json::exception& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
    const std::string where = file.string();
    if (!j.is_object()) throw std::runtime_error(where + ": expected an object");
    read_field(j, "configuration_pass_phrase", s.configuration_pass_phrase, where);
    read_field(j, "download_timeout_seconds", s.download_timeout_seconds, where);
    // Checked after the read: 0 or -5 is refused, 0.5 passes.
    if (s.download_timeout_seconds <= 0)
        throw std::runtime_error(where + ": field \"download_timeout_seconds\" must be positive");
    if (auto a = j.find("admob"); a != j.end()) {
        if (!a->is_object()) throw std::runtime_error(where + ": field \"admob\" must be an object");
        // Errors inside the group name the bare key, such as "banner", without "admob".
        read_field(*a, "banner", s.admob_banner, where);
        read_field(*a, "rectangle", s.admob_rectangle, where);
        read_field(*a, "interstitial", s.admob_interstitial, where);
        read_field(*a, "rewarded_interstitial", s.admob_rewarded_interstitial, where);
        read_field(*a, "rewarded_video", s.admob_rewarded_video, where);
    }
    read_field(j, "unityad_game_id", s.unityad_game_id, where);
    read_field(j, "unityad_test_mode", s.unityad_test_mode, where);
    read_field(j, "publisher_name", s.publisher_name, where);
    read_field(j, "privacy_policy_url", s.privacy_policy_url, where);
    read_field(j, "rate_us_url", s.rate_us_url, where);
    read_field(j, "more_games_url", s.more_games_url, where);
    read_field(j, "store_web_address", s.store_web_address, where);
    read_field(j, "rate_us_package", s.rate_us_package, where);
    return s;
}

const BuildSettings& BuildSettings::get() {
    if (!g_current) g_current = load(engine::content_dir() / "build-settings.json");
    return *g_current;
}

// A reference obtained earlier from `get` stays valid and shows the new values.
void BuildSettings::set(BuildSettings settings) { g_current = std::move(settings); }
