// What the game asks of the device it runs on: which platform it believes it is on, the
// installed packages (the android profile reads them from a list), opening a URL, quitting,
// screen sleep and the graphics quality level. Headless runs record what was asked; the window
// may add an opener that really opens URLs. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform { desktop, android };

Platform platform();
void set_platform(Platform platform);

// The device's package list; empty unless the android profile sets one.
void set_installed_packages(std::vector<std::string> packages);
bool is_package_installed(std::string_view package);

// Every URL is recorded and reported to the listeners, then handed to the opener if one is set.
void open_url(std::string_view url);
const std::vector<std::string>& opened_urls();
using UrlListener = std::function<void(const std::string& url)>;
int add_url_listener(UrlListener listener);
void remove_url_listener(int id);
void set_url_opener(std::function<void(const std::string& url)> opener);

// Asks the application to end; the app loop reads the request after the frame.
void quit();
bool quit_requested();

void set_screen_never_sleeps(bool never_sleeps);
bool screen_never_sleeps();

// 0 (lowest) to 3 (highest); values outside are clamped. Lasts for the process. The
// renderer draws each level with its own preset.
int quality_level();
void set_quality_level(int level);

// Desktop, no packages, nothing opened or requested, no listeners or opener, screen sleep
// left to the system, the highest quality level.
void reset_bridge();

} // namespace engine
