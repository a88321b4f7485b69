// The gameplay scene in the window: a City level after the cut scene is skipped and play has
// started, both through taps on the window, shows the ambulance on the street under the
// driving UI.
#include <gtest/gtest.h>

#include <set>

#include "app/runner/PathResolver.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/world.h"
#include "engine/input/touch_pad.h"
#include "window_fixture.h"

namespace {

using render_testing::Rgb;

class GameplayScreenTest : public render_testing::WindowTest {
protected:
    void start_city_level(int level = 0) {
        engine::prefs::set_int("Mode", 1);
        engine::prefs::set_string("Mode_Name", "City");
        engine::prefs::set_int("CurrentLevel", level);
        engine::prefs::set_int("LevelLock", level);
        world_->load_scene_now(engine::scene_index("QN_GamePlay"));
        frames(30);
        tap_on(*runner::resolve_path("skipbutton").get_component<engine::UiElement>());
        ASSERT_TRUE(runner::resolve_path("InstructionPannel").active_in_hierarchy());
        tap_on(runner::resolve_button("InstructionPannel"));
        frames(60);
    }
    // Window pixel of a world point as the showing camera sees it.
    engine::Vec2 on_screen(const engine::Vec3& world) const {
        const render::Viewport vp = window_->viewport();
        const engine::Vec3 v = engine::Camera::main()->world_to_view(world, double(vp.width) / vp.height);
        return {vp.x + (v.x + 1) / 2 * vp.width, vp.y + (1 - v.y) / 2 * vp.height};
    }
};

TEST_F(GameplayScreenTest, ACityLevelShowsTheAmbulanceTheStreetAndTheDrivingUi) {
    if (engine::scene_index("QN_GamePlay") < 0) GTEST_SKIP() << "no gameplay scene in this build";
    start_city_level();
    ASSERT_TRUE(runner::resolve_path("VehicleCanvas").active_in_hierarchy()) << "play did not start";
    window_->save_png(data_ / "city.png");

    // A lively picture: many colours and a spread of brightness.
    std::set<int> colours;
    double sum = 0, sum_sq = 0;
    const int w = window_->width(), h = window_->height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb p = at(x, y);
            colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
            const double l = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
            sum += l;
            sum_sq += l * l;
        }
    const double n = double(w) * h, mean = sum / n;
    EXPECT_GT(colours.size(), 60u);
    EXPECT_GT(std::sqrt(sum_sq / n - mean * mean), 20);

    // The street: the ground fills the lower half, with the blue sky only above it.
    int sky_low = 0, sky_high = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb p = at(x, y);
            (y > h / 2 ? sky_low : sky_high) += p.b > p.r + 40 && p.b > p.g + 10;
        }
    EXPECT_LT(sky_low, n / 2 * 0.01);
    EXPECT_GT(sky_high, n / 2 * 0.05);

    // The ambulance: its white body around the point it stands on.
    engine::Object* ambulance = engine::find_with_tag("Vehicle");
    ASSERT_NE(ambulance, nullptr);
    const engine::Vec2 a = on_screen(ambulance->transform().position() + engine::Vec3(0, 1.2, 0));
    int white = 0;
    for (int y = int(a.y) - 25; y < int(a.y) + 25; ++y)
        for (int x = int(a.x) - 25; x < int(a.x) + 25; ++x)
            if (x >= 0 && y >= 0 && x < w && y < h) {
                const Rgb p = at(x, y);
                white += p.r > 150 && p.g > 150 && p.b > 150 && std::abs(p.r - p.b) < 30;
            }
    EXPECT_GT(white, 500) << "ambulance at " << a.x << "," << a.y;

    // The UI: the pause button's face beside its icon, the instruction text in white.
    auto& pause = runner::resolve_button("pauseBt");
    const render::ScreenRect r = render::screen_rect(pause, window_->viewport());
    EXPECT_TRUE(near(at(int(r.x + r.width * 0.15), int(r.center_y())), rgb_of(render::button_color(pause)), 3));
    engine::Text* instruction = nullptr;
    for (engine::Text* t : world_->find_objects_of_type<engine::Text>())
        if (!t->text.empty() && t->text.find("crash") != std::string::npos) instruction = t;
    ASSERT_NE(instruction, nullptr);
    const render::ScreenRect tr = render::screen_rect(*instruction, window_->viewport());
    int text_pixels = 0;
    for (int y = int(tr.y); y < int(tr.y + tr.height); ++y)
        for (int x = int(tr.x); x < int(tr.x + tr.width); ++x) text_pixels += near(at(x, y), {255, 255, 255}, 20);
    EXPECT_GT(text_pixels, 100);
}

// In a level whose play start does not set it, the instrument button still shows the cutter:
// its orange disc, the steel jaws above the yellow ram, and no flat grey face.
TEST_F(GameplayScreenTest, TheInstrumentButtonShowsTheCutterInEveryLevel) {
    if (engine::scene_index("QN_GamePlay") < 0) GTEST_SKIP() << "no gameplay scene in this build";
    start_city_level(2);
    auto& button = *runner::resolve_path("instrumentBt").get_component<engine::Image>();
    const render::ScreenRect r = render::screen_rect(button, window_->viewport());
    auto px = [&](double fx, double fy) { return at(int(r.x + r.width * fx), int(r.y + r.height * fy)); };
    EXPECT_TRUE(near(px(0.2, 0.5), {242, 153, 38}, 25)) << "the disc";
    const Rgb jaw = px(0.37, 0.2), ram = px(0.5, 0.52);
    EXPECT_GT(jaw.b, 200) << "steel";
    EXPECT_GT(ram.r, 200);
    EXPECT_GT(ram.g, 180);
    EXPECT_LT(ram.b, 90) << "yellow";
    EXPECT_LT(px(0.5, 0.78).r, 90) << "the grip";
}

TEST_F(GameplayScreenTest, TheBannerSlotDrawsNothingWhileNoAdShowsAndPauseHidesThePedals) {
    if (engine::scene_index("QN_GamePlay") < 0) GTEST_SKIP() << "no gameplay scene in this build";
    start_city_level();
    engine::Object& banner = runner::resolve_path("Banner");
    ASSERT_TRUE(banner.active_in_hierarchy());
    const render::ScreenRect r = render::screen_rect(*banner.get_component<engine::UiElement>(), window_->viewport());
    const auto slot = [&] {
        window_->draw();
        pixels_ = window_->read_pixels();
        std::vector<Rgb> out;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) out.push_back(at(x, y));
        return out;
    };
    const std::vector<Rgb> shown = slot();
    banner.set_active(false);
    const std::vector<Rgb> hidden = slot();
    ASSERT_EQ(shown.size(), hidden.size());
    int differ = 0;
    for (size_t i = 0; i < shown.size(); ++i) differ += !near(shown[i], hidden[i], 2);
    EXPECT_EQ(differ, 0);

    // The pedals sit on the driving-controls canvas that a pause hides.
    engine::Object& pedal = runner::resolve_path("Accelerator");
    ASSERT_TRUE(pedal.active_in_hierarchy());
    tap_on(runner::resolve_button("pauseBt"));
    EXPECT_FALSE(pedal.active_in_hierarchy());
}

TEST_F(GameplayScreenTest, ADragOnTheDragAreaTurnsTheRobotsCamera) {
    if (engine::scene_index("QN_GamePlay") < 0) GTEST_SKIP() << "no gameplay scene in this build";
    start_city_level(3);  // the robot starts on foot
    engine::OrbitCamera* orbit = world_->find_object_of_type<engine::OrbitCamera>();
    ASSERT_NE(orbit, nullptr);
    auto& pad = *runner::resolve_path("TouchPad").get_component<engine::TouchPad>();
    ASSERT_TRUE(pad.is_live());
    const double before = orbit->horizontal_angle();
    const engine::Vec2 from = window_->to_window(render::placement(pad).center);
    auto mouse = [](Uint32 type, double x, double y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(x);
            e.motion.y = int(y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(x);
            e.button.y = int(y);
        }
        SDL_PushEvent(&e);
    };
    mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    frames(1);
    for (int i = 1; i <= 10; ++i) {
        mouse(SDL_MOUSEMOTION, from.x + 8 * i, from.y);
        frames(1);
    }
    mouse(SDL_MOUSEBUTTONUP, from.x + 80, from.y);
    frames(2);
    EXPECT_GT(std::abs(engine::delta_angle(before, orbit->horizontal_angle())), 5);
}

}  // namespace
