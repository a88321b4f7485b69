// The platform bridge's state for the process.
#include "engine/platform/bridge.h"

#include "engine/core/process_state.h"
#include "engine/platform/listener_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int highest_quality_level = 3;

// These initial values are also the reset state, because reset_bridge() assigns a fresh Bridge; a
// new field needs a default that suits both.
struct Bridge {
    Platform platform = Platform::desktop;
    std::vector<std::string> installed_packages;
    std::vector<std::string> opened_urls;
    ListenerList<const std::string&> url_listeners;
    std::function<void(const std::string&)> url_opener;
    bool quit_requested = false;
    bool screen_never_sleeps = false;
    int quality_level = highest_quality_level;
};

// Built on the first call, so static initialisers in other files can use the bridge whatever order
// they run in.
Bridge& bridge() {
    static Bridge b;
    return b;
}

} // namespace

Platform platform() {
    return bridge().platform;
}
void set_platform(Platform platform) {
    bridge().platform = platform;
}

void set_installed_packages(std::vector<std::string> packages) {
    bridge().installed_packages = std::move(packages);
}

bool is_package_installed(std::string_view package) {
    const auto& packages = bridge().installed_packages;
    // Matches the whole name, case included; a prefix of an installed package does not count.
    return std::find(packages.begin(), packages.end(), package) != packages.end();
}

void open_url(std::string_view url) {
    Bridge& b = bridge();
    // Our own copy: a listener or the opener may open another URL and grow the list.
    const std::string text(url);
    // Recorded before anyone is told, so a listener that reads opened_urls() already finds this
    // URL in it.
    b.opened_urls.push_back(text);
    b.url_listeners.notify(text);
    // Tested after the listeners have run, so an opener that one of them sets or clears takes
    // effect for this same URL.
    if (b.url_opener) b.url_opener(text);
}

// This is the live list: a later open_url() may reallocate it, so references to its elements must
// not be kept across one.
const std::vector<std::string>& opened_urls() {
    return bridge().opened_urls;
}
int add_url_listener(UrlListener listener) {
    return bridge().url_listeners.add(std::move(listener));
}
void remove_url_listener(int id) {
    bridge().url_listeners.remove(id);
}
void set_url_opener(std::function<void(const std::string&)> opener) {
    bridge().url_opener = std::move(opener);
}

void quit() {
    bridge().quit_requested = true;
}
bool quit_requested() {
    return bridge().quit_requested;
}

void set_screen_never_sleeps(bool never_sleeps) {
    bridge().screen_never_sleeps = never_sleeps;
}
bool screen_never_sleeps() {
    return bridge().screen_never_sleeps;
}

int quality_level() {
    return bridge().quality_level;
}
void set_quality_level(int level) {
    bridge().quality_level = std::clamp(level, 0, highest_quality_level);
}

void reset_bridge() {
    // Listener ids start again at 1 afterwards, so ids handed out before a reset must not be used
    // for removal.
    bridge() = Bridge{};
}
const ProcessState process_state(&reset_bridge);

} // namespace engine
