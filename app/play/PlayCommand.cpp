// The play loop: the game steps, the window draws, input and sound follow, until the player
// closes the window, the game quits or the screenshot is written.
#include "app/play/PlayCommand.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <iostream>
#include <thread>

#include "app/play/AdInspector.h"
#include "app/play/AdOverlay.h"
#include "app/play/WindowCommands.h"
#include "app/runner/Session.h"
#include "content/register.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/platform/paths.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "render/window.h"

namespace play {
namespace {

using Clock = std::chrono::steady_clock;

// Thrown from inside a scripted frame when the player closes the window.
struct WindowClosed {};

// Writes the screenshot once game time reaches its moment.
class Screenshot {
public:
    explicit Screenshot(const PlayOptions& o) : file_(o.screenshot), after_(o.after) {}
    bool wanted() const { return file_.has_value(); }
    bool taken() const { return taken_; }
    // True when it was written by this call.
    bool take_if_due(const render::Window& window) {
        if (!file_ || taken_ || engine::world().time().time + 1e-9 < after_) return false;
        window.save_png(*file_);
        taken_ = true;
        return true;
    }

private:
    std::optional<std::filesystem::path> file_;
    double after_;
    bool taken_ = false;
};

int first_scene(const PlayOptions& o) {
    if (!o.scene) return engine::has_scene(0) ? 0 : engine::scene_index("RunnerDemo");
    const std::string& s = *o.scene;
    if (!s.empty() && s.find_first_not_of("0123456789") == std::string::npos) return std::stoi(s);
    return engine::scene_index(s);
}

int run_free(render::Window& window, const PlayOptions& o) {
    content::begin_run(o.data ? *o.data : engine::persistent_data_path());
    engine::set_log_echo(o.log ? engine::LogEcho::all : engine::LogEcho::errors);
    if (const std::string kept = engine::prefs::damaged_file_kept_aside(); !kept.empty())
        std::cerr << "rescuebot play: the saved progress was damaged and the game starts afresh; "
                     "the damaged file was kept at "
                  << kept << "\n";
    const int scene = first_scene(o);
    if (scene < 0 || !engine::has_scene(scene)) {
        std::cerr << "rescuebot play: no scene " << o.scene.value_or("0") << "\n";
        return 2;
    }
    Screenshot shot(o);
    engine::World world;
    engine::install_services(world);
    world.load_scene_now(scene);
    // A screenshot run steps fixed frames, so the picture is the same every time, and so does
    // a game with a fixed frame rate; a played game follows the clock.
    const double kFrame = runner::frame_seconds(o.fps_probe);
    const bool fixed_frames = shot.wanted() || o.fps_probe;
    auto last = Clock::now();
    const auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    // While a download is in flight fixed frames keep pace with the wall clock, as in a run.
    auto paced_from = Clock::now();
    double paced_game_time = 0;
    while (!engine::quit_requested()) {
        if (!window.pump_events()) break;
        const auto now = Clock::now();
        const double real_dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (fixed_frames) {
            if (engine::needs_wall_clock_pacing()) {
                const double ahead = world.time().unscaled_time - paced_game_time - since(paced_from);
                if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
            } else {
                paced_from = Clock::now();
                paced_game_time = world.time().unscaled_time;
            }
        }
        world.step(fixed_frames ? kFrame : std::clamp(real_dt, 0.0, 0.1));
        sync_ad_overlay(window);
        window.sync_audio();
        window.draw();
        if (shot.take_if_due(window)) return 0;
        if (!shot.wanted()) {
            const double spare = kFrame - since(now);
            if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
        }
    }
    return 0;
}

int run_script(render::Window& window, const PlayOptions& o) {
    runner::RunOptions ro;
    ro.script = *o.script;
    // Only a runner run without --data uses a temporary folder: play keeps the player's own.
    ro.data = o.data ? *o.data : engine::persistent_data_path();
    ro.fps_probe = o.fps_probe;
    runner::Session session(ro);
    Screenshot shot(o);
    register_window_commands(window);
    session.after_frame = [&] {
        if (!window.pump_events()) throw WindowClosed{};
        sync_ad_overlay(window);
        window.sync_audio();
        window.draw();
        shot.take_if_due(window);
    };
    int status = 0;
    try {
        status = session.run();
    } catch (const WindowClosed&) {
        return 0;
    }
    if (status == 0 && shot.wanted() && !shot.taken()) {
        std::cerr << "rescuebot play: the script ended before " << o.after << " s of game time\n";
        return 1;
    }
    return status;
}

}  // namespace

// Why a game played by hand would be shown nowhere, or nothing when there is a display to
// show it on. A screenshot or a script ends by itself and may draw off-screen.
std::optional<std::string> missing_display() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return std::string("SDL_VIDEODRIVER=") + driver + " shows the game nowhere";
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!driver && !(x11 && *x11) && !(wayland && *wayland)) return std::string("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return std::nullopt;
}

int play(const PlayOptions& o) {
    const bool by_hand = !o.screenshot && !o.script;
    if (const auto why = by_hand ? missing_display() : std::nullopt) {
        std::cerr << "rescuebot play: no display: " << *why
                  << " (--screenshot FILE draws a picture without one; rescuebot autoplay lets the bot play)\n";
        return 2;
    }
    std::optional<render::Window> window;
    try {
        render::WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        // A screenshot is drawn off-screen and heard by no one.
        wo.hidden = o.screenshot.has_value();
        wo.sound = !o.screenshot.has_value();
        window.emplace(wo);
        // With a display that cannot be opened SDL falls back to drivers that show nothing.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (by_hand && !(driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland")))
            throw std::runtime_error(std::string("cannot open the display ") +
                                     (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") + " (SDL chose the " +
                                     (driver ? driver : "no") + " video driver)");
    } catch (const std::exception& e) {
        std::cerr << "rescuebot play: " << (by_hand ? "no display: " : "") << e.what() << "\n";
        return 2;
    }
    window->debug_overlay().set_panel(draw_ad_inspector);
    try {
        return o.script ? run_script(*window, o) : run_free(*window, o);
    } catch (const std::exception& e) {
        std::cerr << "rescuebot play: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace play
