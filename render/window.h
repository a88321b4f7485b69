// The game's desktop window: an SDL window with a GL 3.3 context, drawing the current world
// letterboxed to 16:9 straight into its back buffer, or into an off-screen frame when hidden
// (a hidden window's own pixels are not kept), with no copy of the frame between. It routes input, plays the world's sounds and opens
// URLs the player clicks.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "render/audio_mixer.h"
#include "render/debug_overlay.h"
#include "render/font.h"
#include "render/frame_buffer.h"
#include "render/input_router.h"
#include "render/overlay.h"
#include "render/scene_renderer.h"
#include "render/ui_renderer.h"

namespace render {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool hidden = false;  // screenshots and tests draw without showing the window
    bool sound = true;
    std::string title = "Rescue Robot";
};

struct FrameStats {
    SceneStats scene;
    double draw_ms = 0;
};

class Window {
public:
    // Throws with SDL's message when no window or GL context can be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every waiting event; false once the player closed the window.
    bool pump_events();
    // Draws the current world; it shows at the next draw or pump_events, so read_pixels
    // reads it until then.
    FrameStats draw();
    // Hands the world's playing voices to the mixer.
    void sync_audio();

    int width() const { return width_; }
    int height() const { return height_; }
    Viewport viewport() const { return letterbox(width_, height_); }
    // The last drawn frame, RGBA rows top to bottom.
    std::vector<uint8_t> read_pixels() const;
    // Throws when the file cannot be written.
    void save_png(const std::filesystem::path& file) const;
    // The window point at a reference-canvas point (y up, (0, 0) the middle).
    engine::Vec2 to_window(const engine::Vec2& reference) const;
    // Shown over everything until hidden; it takes the pointer from the game meanwhile.
    void show_overlay(Overlay overlay);
    void hide_overlay();
    bool overlay_shown() const { return overlay_.has_value(); }
    // The banners on show, drawn over the game's UI; none draws nothing there.
    void show_banners(std::vector<BannerAd> banners) { banners_ = std::move(banners); }
    const std::vector<BannerAd>& banners() const { return banners_; }
    InputRouter& input() { return input_; }
    DebugOverlay& debug_overlay() { return *debug_; }
    AudioMixer* mixer() { return mixer_.get(); }

private:
    void make_frame_buffer();
    void free_frame_buffer();
    // Swaps the drawn frame onto the screen, once.
    void present();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool hidden_ = false;
    bool unshown_frame_ = false;
    FrameBuffer frame_;  // only a hidden window's; a shown one draws into framebuffer 0
    std::unique_ptr<Font> font_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<DebugOverlay> debug_;
    InputRouter input_;
    std::optional<Overlay> overlay_;
    std::vector<BannerAd> banners_;
};

}  // namespace render
