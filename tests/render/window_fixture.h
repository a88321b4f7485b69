// A hidden window over a fresh world with the game's content, for drawing and input tests:
// frames step the world and draw; pixels are read back for checks.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "engine/core/log.h"
#include "engine/fx/camera.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/render_settings.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "render/window.h"

namespace render_testing {

// Gives each test a hidden 640 by 360 window, a new world and a preferences folder of its own, and
// removes them afterwards. A test builds objects and calls frames, which pumps events, steps the
// world, draws and leaves the picture in pixels_. The pixel readers look only at that copy, so a
// change to the world shows in them after the next call of frames. Taps travel through SDL's event
// queue and run frames themselves.
struct Rgb {
    int r, g, b;
};

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content::register_content(); }
    void SetUp() override {
        content::reset_process_state();
        // count_logs searches the whole log, so a test must start with an empty one.
        engine::clear_log();
        // Scenes set the process-wide sky; each test starts without one.
        engine::render_settings() = {};
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        data_ = std::filesystem::temp_directory_path() /
                ("rb-window-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(data_);
        engine::prefs::open(data_);
        render::WindowOptions o;
        o.width = 640;
        o.height = 360;
        o.hidden = true;
        o.sound = false;
        window_ = std::make_unique<render::Window>(o);
        world_ = std::make_unique<engine::World>();
        engine::install_services(*world_);
    }
    void TearDown() override {
        // The world goes first, while the window and its GL context still exist; the folder goes
        // last.
        world_.reset();
        window_.reset();
        std::filesystem::remove_all(data_);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            window_->pump_events();
            world_->step(1.0 / 60);
            last_ = window_->draw();
        }
        // Read once, after the loop: of n frames only the last can be checked.
        pixels_ = window_->read_pixels();
    }
    Rgb at(int x, int y) const {
        // Four bytes a pixel, rows from the top: in a 640 wide window (320, 180) starts at byte
        // (180 * 640 + 320) * 4 = 462080. The point must lie inside the window.
        const size_t i = (size_t(y) * window_->width() + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // The pixel at a point of the reference canvas (y up, (0, 0) the middle).
    Rgb at_reference(double x, double y) const {
        const engine::Vec2 p = window_->to_window({x, y});
        return at(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static bool near(const Rgb& a, const Rgb& b, int tolerance = 12) {
        // The tolerance holds for each channel by itself, so three small differences do not add
        // up.
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static Rgb rgb_of(const engine::Color& c) {
        return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
    }
    void tap(double x, double y) {
        const engine::Vec2 p = window_->to_window({x, y});
        // Press and release each get a frame of their own, so a tap also moves the world on by
        // 2/60 s.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(p.x);
            e.button.y = static_cast<Sint32>(p.y);
            SDL_PushEvent(&e);
            frames(1);
        }
    }
    // A tap at the middle of an element, through the window's events.
    void tap_on(const engine::UiElement& e) {
        const engine::Vec2 c = render::placement(e).center;
        tap(c.x, c.y);
    }
    engine::Camera* camera_at(engine::Vec3 position, engine::Vec3 look_at) {
        engine::Object* o = engine::create_object("Main Camera");
        o->transform().set_position(position);
        o->transform().look_at(look_at);
        return o->add_component<engine::Camera>();
    }
    engine::MeshRenderer* shape(engine::Primitive p, engine::Vec3 position, engine::Color c) {
        engine::Object* o = engine::create_object("Shape");
        o->transform().set_position(position);
        auto* r = o->add_component<engine::MeshRenderer>(p);
        r->material().set_color(c);
        return r;
    }
    int count_logs(const std::string& text) const {
        int n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one.
        for (const auto& l : engine::log_lines()) n += l.text.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path data_;
    std::unique_ptr<render::Window> window_;
    std::unique_ptr<engine::World> world_;
    std::vector<uint8_t> pixels_;
    render::FrameStats last_;
};

}  // namespace render_testing
