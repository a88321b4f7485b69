// The SDL window, its GL context and the frame.
#include "render/window.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/icons.h"
#include "render/gl_api.h"
#include "render/url_opener.h"

namespace render {
namespace {

[[noreturn]] void sdl_failure(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // Without a display the window still renders, off-screen.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Mouse and fingers each come once, not also as each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) sdl_failure("cannot start the video system");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) sdl_failure("cannot open the window");
    hidden_ = options.hidden;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        sdl_failure("cannot make an OpenGL 3.3 context");
    }
    try {
        gl::load();
        SDL_GL_SetSwapInterval(0);
        SDL_GL_GetDrawableSize(window_, &width_, &height_);
        if (hidden_) make_frame_buffer();
        font_ = std::make_unique<Font>(RESCUEBOT_FONT_FILE, RESCUEBOT_ICON_FONT_FILE, engine::icon::all);
        scene_ = std::make_unique<SceneRenderer>();
        ui_ = std::make_unique<UiRenderer>(*font_);
        debug_ = std::make_unique<DebugOverlay>(window_, context_);
    } catch (...) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        throw;
    }
    if (options.sound) mixer_ = std::make_unique<AudioMixer>();
    install_desktop_url_opener();
}

Window::~Window() {
    mixer_.reset();
    debug_.reset();
    ui_.reset();
    scene_.reset();
    free_frame_buffer();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::make_frame_buffer() {
    if (!render::make_frame_buffer(frame_, width_, height_))
        throw std::runtime_error("the off-screen frame is incomplete");
}

void Window::free_frame_buffer() { render::free_frame_buffer(frame_); }

void Window::present() {
    if (!unshown_frame_) return;
    SDL_GL_SwapWindow(window_);
    unshown_frame_ = false;
}

bool Window::pump_events() {
    present();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Mouse positions come in window points; on a high-density screen the drawing has
        // more pixels than that.
        int points_w = 0, points_h = 0;
        SDL_GetWindowSize(window_, &points_w, &points_h);
        const double sx = points_w > 0 ? double(width_) / points_w : 1, sy = points_h > 0 ? double(height_) / points_h : 1;
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            event.button.x = static_cast<Sint32>(event.button.x * sx);
            event.button.y = static_cast<Sint32>(event.button.y * sy);
        } else if (event.type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(event.motion.x * sx);
            event.motion.y = static_cast<Sint32>(event.motion.y * sy);
        }
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window_, &w, &h);
            if (w > 0 && h > 0 && (w != width_ || h != height_)) {
                width_ = w;
                height_ = h;
                if (hidden_) {
                    free_frame_buffer();
                    make_frame_buffer();
                }
            }
        }
        if (debug_->handle(event)) continue;
        if (overlay_)
            input_.handle_overlay(event, *overlay_, viewport(), width_, height_);
        else if (engine::World::has_current())
            input_.handle(event, viewport(), width_, height_);
    }
    return open;
}

FrameStats Window::draw() {
    const auto start = std::chrono::steady_clock::now();
    FrameStats stats;
    present();
    const Viewport vp = viewport();
    const GLuint target = frame_.fbo;  // 0, the back buffer, when shown
    gl::BindFramebuffer(GL_FRAMEBUFFER, target);
    gl::Viewport(0, 0, width_, height_);
    // The 3D pass paints every pixel of its area; the bars beside it and a frame without a
    // world are cleared here.
    const bool world_fills = engine::World::has_current() && vp.x == 0 && vp.y == 0 && vp.width == width_ &&
                             vp.height == height_;
    if (!world_fills) {
        gl::ClearColor(0, 0, 0, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (engine::World::has_current()) {
        const engine::World& world = engine::world();
        // GL counts rows from the bottom.
        stats.scene = scene_->draw(world, {target, vp.x, height_ - vp.y - vp.height, vp.width, vp.height});
        gl::BindFramebuffer(GL_FRAMEBUFFER, target);
        gl::Viewport(0, 0, width_, height_);
        gl::Enable(GL_SCISSOR_TEST);
        gl::Scissor(vp.x, height_ - vp.y - vp.height, vp.width, vp.height);
        ui_->draw(world, vp, width_, height_);
        for (const BannerAd& banner : banners_) ui_->draw_banner(banner, &world, vp, width_, height_);
        gl::Disable(GL_SCISSOR_TEST);
    }
    if (overlay_) ui_->draw_overlay(*overlay_, vp, width_, height_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target);
    gl::Viewport(0, 0, width_, height_);
    debug_->draw();
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Shown with the next events or frame, so until then the back buffer can be read back; a
    // hidden window only starts the frame's work, as a swap would.
    unshown_frame_ = !hidden_;
    if (hidden_) gl::Flush();
    stats.draw_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

void Window::sync_audio() {
    if (!mixer_ || !engine::World::has_current()) return;
    mixer_->sync(engine::AudioSource::voices(), engine::AudioListener::volume());
}

std::vector<uint8_t> Window::read_pixels() const {
    std::vector<uint8_t> bottom_up(size_t(width_) * height_ * 4);
    // The read waits until the frame is drawn. Mesa's llvmpipe maps the frame for reading
    // without waiting when another queued pass only samples it (the copy to the window) and
    // hides the pass still drawing it, so its threads can hand back the frame before. After
    // glFinish nothing is queued.
    gl::Finish();
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<uint8_t> out(bottom_up.size());
    const size_t row = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(bottom_up.begin() + (height_ - 1 - y) * row, row, out.begin() + y * row);
    return out;
}

void Window::save_png(const std::filesystem::path& file) const {
    const std::vector<uint8_t> pixels = read_pixels();
    if (!stbi_write_png(file.c_str(), width_, height_, 4, pixels.data(), width_ * 4))
        throw std::runtime_error("cannot write " + file.string());
}

void Window::show_overlay(Overlay overlay) {
    if (engine::World::has_current()) input_.cancel_pointers();
    overlay_ = std::move(overlay);
}
void Window::hide_overlay() { overlay_.reset(); }

engine::Vec2 Window::to_window(const engine::Vec2& reference) const {
    const Viewport vp = viewport();
    return {vp.x + (reference.x + kReferenceWidth / 2) * vp.scale, vp.y + (kReferenceHeight / 2 - reference.y) * vp.scale};
}

}  // namespace render
