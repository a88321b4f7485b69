// Opening addresses in the desktop's browser or store handler. The game asks to open a URL
// from button callbacks; the window opens it only while it is handling the player's own
// click, and hands it to xdg-open as a single argument without a shell.
#pragma once

#include <string>
#include <string_view>

namespace render {

// Marks the span in which the player's click is being handled.
class PlayerGesture {
public:
    PlayerGesture() { ++depth_; }
    ~PlayerGesture() { --depth_; }
    PlayerGesture(const PlayerGesture&) = delete;
    PlayerGesture& operator=(const PlayerGesture&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

// Schemes the desktop may be handed, and no control characters or leading dash (which
// xdg-open would read as an option).
bool is_openable_url(std::string_view url);

// Installs the opener with engine::set_url_opener.
void install_desktop_url_opener();

}  // namespace render
