// The quality presets change what the window draws, and the look of shadows, fog and sky.
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/fx/camera.h"
#include "engine/fx/light.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/render_settings.h"
#include "engine/platform/bridge.h"
#include "render/quality_presets.h"

namespace {

using render_testing::Rgb;
using WindowTest = render_testing::WindowTest;

int brightness(const Rgb& p) { return p.r + p.g + p.b; }

TEST_F(WindowTest, WithoutShadowsAShadowedPixelIsLit) {
    camera_at({0, 6, -12}, {0, 0, 0});
    shape(engine::Primitive::plane, {0, 0, 0}, {0.8, 0.8, 0.8, 1});
    shape(engine::Primitive::box, {0, 1, 0}, {1, 0, 0, 1})->transform().set_local_scale({2, 2, 2});
    engine::set_quality_level(3);
    frames(1);
    // The darkest grey pixel of the ground is in the box's shadow.
    int sx = -1, sy = -1, darkest = 3 * 255;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const Rgb p = at(x, y);
            if (std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12 && brightness(p) < darkest)
                darkest = brightness(p), sx = x, sy = y;
        }
    ASSERT_GE(sx, 0);
    EXPECT_LT(darkest, 3 * 120);
    EXPECT_GT(last_.scene.shadow_casters, 0);

    engine::set_quality_level(0);
    frames(1);
    EXPECT_GT(brightness(at(sx, sy)), 3 * 170);
    EXPECT_EQ(last_.scene.shadow_casters, 0);
}

TEST_F(WindowTest, EachLevelDrawsItsShareOfLightsParticlesAndDistance) {
    camera_at({0, 1, -10}, {0, 1, 0});
    for (int i = 0; i < 6; ++i) {
        engine::Object* lamp = engine::create_object("Lamp");
        lamp->transform().set_position({i - 3.0, 1, 0});
        lamp->add_component<engine::Light>()->range = 2;
    }
    engine::Object* smoke = engine::create_object("Smoke");
    smoke->transform().set_position({-4, 3, 0});
    auto* ps = smoke->add_component<engine::ParticleSystem>();
    ps->rate_over_time = 0;
    ps->start_speed = 0;
    ps->start_lifetime = 100;
    ps->emit(100);
    // Red, far down the view; the camera alone would see it.
    shape(engine::Primitive::box, {0, 1, 290}, {1, 0, 0, 1})->transform().set_local_scale({60, 60, 1});
    struct Case {
        int level, lights, particles;
        bool far_box;
    };
    for (const Case& c : {Case{0, 0, 25, false}, {1, 1, 50, false}, {2, 2, 75, true}, {3, 4, 100, true}}) {
        SCOPED_TRACE(c.level);
        engine::set_quality_level(c.level);
        frames(1);
        EXPECT_EQ(last_.scene.lights, c.lights);
        EXPECT_EQ(last_.scene.particles, c.particles);
        const Rgb far = at(320, 180);
        EXPECT_EQ(far.r > far.b + 40, c.far_box) << far.r << " " << far.g << " " << far.b;
    }
}

TEST_F(WindowTest, TheLowestLevelDoublesItsHalfSizePixels) {
    camera_at({0, 2, -6}, {0, 0, 0});
    shape(engine::Primitive::sphere, {0, 0, 0}, {1, 0.2, 0.2, 1})->transform().set_local_scale({3, 3, 3});
    engine::set_quality_level(0);
    frames(1);
    // Every 2x2 block of the window shows one pixel of the half-size frame, the sphere's
    // edge included: no filtered in-between colours.
    int edge_blocks = 0;
    for (int y = 0; y < 360; y += 2)
        for (int x = 0; x < 640; x += 2) {
            const Rgb p = at(x, y);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
                const Rgb q = at(x + dx, y + dy);
                ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b) << x << "," << y;
            }
            if (x > 0 && at(x - 1, y).r != p.r) ++edge_blocks;
        }
    EXPECT_GT(edge_blocks, 20);
}

TEST_F(WindowTest, FogThickensTowardsTheFarClip) {
    engine::Camera* cam = camera_at({0, 0, 0}, {0, 0, 1});
    cam->far_clip = 100;
    auto* box = shape(engine::Primitive::box, {0, 0, 20}, {1, 0, 0, 1});
    box->transform().set_local_scale({30, 30, 1});
    const Rgb background = rgb_of(cam->background);
    frames(1);
    const Rgb near_box = at(320, 180);
    box->transform().set_position({0, 0, 85});
    box->transform().set_local_scale({130, 130, 1});
    frames(1);
    const Rgb far_box = at(320, 180);
    EXPECT_GT(near_box.r, 150);
    // Most of the way into the background, yet still drawn.
    EXPECT_LT(std::abs(far_box.b - background.b), std::abs(near_box.b - background.b) / 2);
    EXPECT_GT(far_box.r, background.r + 3);
}

TEST_F(WindowTest, TheSkyFadesWithoutBandsAtEveryLevel) {
    camera_at({0, 1, 0}, {0, 1, 10});
    engine::render_settings().skybox = engine::make_material("Sky", "Skybox/Procedural");
    engine::render_settings().skybox->set_color({0.2, 0.4, 1, 1});
    // The lowest level draws no depth pass first, the others do.
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        engine::set_quality_level(level);
        frames(1);
        // Down a column from the top to the horizon: every row a little paler, never a step.
        int largest_step = 0;
        for (int y = 1; y < 178; ++y) largest_step = std::max(largest_step, std::abs(at(320, y).r - at(320, y - 1).r));
        EXPECT_LE(largest_step, 3);
        EXPECT_GT(at(320, 178).r, at(320, 2).r + 40);
    }
}

}  // namespace
