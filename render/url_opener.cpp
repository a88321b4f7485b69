// Runs xdg-open for URLs the player clicked.
#include "render/url_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/bridge.h"

namespace render {

bool is_openable_url(std::string_view url) {
    static constexpr std::string_view schemes[] = {"https://", "http://", "market://", "mailto:"};
    if (url.size() > 2048) return false;
    const bool known = std::any_of(std::begin(schemes), std::end(schemes),
                                   [url](std::string_view s) { return url.starts_with(s) && url.size() > s.size(); });
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == ' ';
    });
    return known && clean;
}

void install_desktop_url_opener() {
    engine::set_url_opener([](const std::string& url) {
        if (!PlayerGesture::active()) {
            engine::debug_log("window: not opening " + url + ": the player did not click it");
            return;
        }
        if (!is_openable_url(url)) {
            engine::debug_log("window: not opening an address of an unknown kind");
            return;
        }
        // Two forks: the middle child exits at once and is reaped here, so the opener runs on
        // as an orphan and never lingers as a zombie of the game.
        char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        const pid_t child = fork();
        if (child == 0) {
            if (fork() == 0) {
                execvp("xdg-open", argv);
                _exit(127);
            }
            _exit(0);
        }
        if (child < 0) {
            engine::debug_log("window: cannot start xdg-open");
            return;
        }
        waitpid(child, nullptr, 0);
    });
}

}  // namespace render
