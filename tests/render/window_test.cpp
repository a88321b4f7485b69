// The window draws the world and takes input through its own event path. These open a
// hidden GL window (SDL's off-screen driver under CTest) and check pixels.
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/register.h"
#include "engine/core/log.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/camera.h"
#include "engine/fx/light.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/minimap.h"
#include "engine/fx/minimap_marker.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/render_settings.h"
#include "engine/platform/bridge.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image_decoder.h"

namespace {

using render_testing::Rgb;
using WindowTest = render_testing::WindowTest;

TEST_F(WindowTest, AClickThroughTheWindowReachesTheDemoButton) {
    world_->load_scene_now(engine::scene_index("RunnerDemo"));
    // The demo stacks its buttons in the middle; spread them out as a screen would.
    engine::Button* count = engine::find_object("Canvas/Count")->get_component<engine::Button>();
    count->rect.center = {-400, 0};
    frames(1);
    tap(-400, 0);
    EXPECT_EQ(engine::find_object("Canvas/CountText")->get_component<engine::Text>()->text, "1");
    EXPECT_EQ(engine::prefs::get_int("DemoClicks"), 1);
    // A click beside it misses.
    tap(-250, 0);
    EXPECT_EQ(engine::prefs::get_int("DemoClicks"), 1);
}

TEST_F(WindowTest, ThePressedButtonDrawsDarker) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* b = engine::create_object("B", canvas)->add_component<engine::Button>();
    b->rect = {{0, 0}, {400, 200}};
    frames(1);
    // The face shows its colour across its middle (beside the label), lighter above and
    // darker below.
    const Rgb up = at_reference(-120, 0);
    EXPECT_TRUE(near(up, rgb_of(render::button_color(*b)), 3));
    const Rgb top = at_reference(-120, 80), bottom = at_reference(-120, -70);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
    b->press();
    frames(1);
    const Rgb down = at_reference(-120, 0);
    EXPECT_LT(down.r + down.g + down.b, up.r + up.g + up.b - 60);
}

TEST_F(WindowTest, TextImagesAndFillShowWhereTheirRectsAre) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* bar = engine::create_object("Bar", canvas)->add_component<engine::Image>();
    bar->rect = {{0, 300}, {1000, 100}};
    bar->color = {0, 1, 0, 1};
    bar->set_fill_amount(0.5);
    auto* label = engine::create_object("Label", canvas)->add_component<engine::Text>();
    label->rect = {{0, -200}, {1200, 200}};
    label->text = "RESCUE";
    label->font_size = 150;
    label->color = {1, 1, 0, 1};
    frames(1);
    EXPECT_TRUE(near(at_reference(-400, 300), {0, 255, 0}));
    EXPECT_FALSE(near(at_reference(400, 300), {0, 255, 0}));
    // Some yellow text pixels inside the label's rect, none outside it.
    const engine::Vec2 tl = window_->to_window({-600, -100}), br = window_->to_window({600, -300});
    int yellow = 0;
    for (int y = int(tl.y); y < int(br.y); ++y)
        for (int x = int(tl.x); x < int(br.x); ++x) yellow += near(at(x, y), {255, 255, 0}, 30);
    EXPECT_GT(yellow, 300);
}

TEST_F(WindowTest, TheUiKeepsItsPhoneLayoutInASquareWindow) {
    window_.reset();
    render::WindowOptions o;
    o.width = o.height = 400;
    o.hidden = true;
    o.sound = false;
    window_ = std::make_unique<render::Window>(o);
    camera_at({0, 0, -10}, {0, 0, 0});
    frames(1);
    // Bars above and below the 16:9 area; the camera's background inside it.
    EXPECT_TRUE(near(at(200, 5), {0, 0, 0}, 0));
    EXPECT_TRUE(near(at(200, 395), {0, 0, 0}, 0));
    EXPECT_TRUE(near(at(200, 200), rgb_of(engine::Camera().background), 2));
}

TEST_F(WindowTest, EachFrameRepaintsTheWholeViewWithoutAClearOfItsOwn) {
    // A red panel over the whole screen, then gone: nothing of it may stay, with or without a
    // camera and a sky, at full and at lowered resolution.
    engine::Object* canvas = engine::create_object("Canvas");
    auto* panel = engine::create_object("Red", canvas)->add_component<engine::Image>();
    panel->rect = {{0, 0}, {1920, 1080}};
    panel->color = {1, 0, 0, 1};
    engine::Camera* camera = camera_at({0, 1, 0}, {0, 1, 10});
    const auto red_pixels = [this] {
        int n = 0;
        for (int y = 0; y < window_->height(); ++y)
            for (int x = 0; x < window_->width(); ++x) n += at(x, y).r > 200 && at(x, y).g < 60;
        return n;
    };
    for (int quality : {0, 3})
        for (int setup = 0; setup < 3; ++setup) {
            engine::set_quality_level(quality);
            camera->set_enabled(setup > 0);
            engine::render_settings().skybox = setup == 2 ? engine::make_material("Sky", "Skybox/Procedural") : nullptr;
            panel->object().set_active(true);
            frames(1);
            ASSERT_EQ(red_pixels(), window_->width() * window_->height());
            panel->object().set_active(false);
            frames(1);
            EXPECT_EQ(red_pixels(), 0) << "quality " << quality << ", setup " << setup;
        }
}

TEST_F(WindowTest, MeshesAreLitShadowedAndCutAtTheFarClip) {
    engine::Camera* cam = camera_at({0, 6, -12}, {0, 0, 0});
    shape(engine::Primitive::plane, {0, 0, 0}, {0.8, 0.8, 0.8, 1});
    auto* box = shape(engine::Primitive::box, {0, 1, 0}, {1, 0, 0, 1});
    box->transform().set_local_scale({2, 2, 2});
    frames(1);
    EXPECT_GE(last_.scene.meshes, 2);
    const Rgb centre = at(320, 180);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 60);

    // The default sun casts the box's shadow on the grey ground: a patch far darker than the
    // open, sunlit ground.
    int dark = 0, lit = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const Rgb p = at(x, y);
            if (std::abs(p.r - p.g) >= 25 || std::abs(p.g - p.b) >= 25) continue;
            dark += p.r < 120;
            lit += p.r > 170;
        }
    EXPECT_GT(dark, 200);
    EXPECT_GT(lit, 20000);

    cam->far_clip = 5;
    frames(1);
    EXPECT_TRUE(near(at(320, 180), rgb_of(cam->background), 2));
}

// The shadow of a caster that kept still is drawn once and kept: it must still follow the
// caster when it moves, goes away or comes back.
TEST_F(WindowTest, AShadowKeptForAStillCasterFollowsItWhenItMovesOrGoes) {
    camera_at({0, 16, -0.01}, {0, 0, 0});
    shape(engine::Primitive::plane, {0, 0, 0}, {0.8, 0.8, 0.8, 1})->transform().set_local_scale({3, 1, 3});
    auto* box = shape(engine::Primitive::box, {-4, 2, 0}, {1, 0, 0, 1});
    box->transform().set_local_scale({2, 2, 2});
    // Dark grey pixels, left and right of the middle: the box's shadow on the ground.
    const auto shadow = [this] {
        std::pair<int, int> dark{0, 0};
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x) {
                const Rgb p = at(x, y);
                if (std::abs(p.r - p.g) < 25 && std::abs(p.g - p.b) < 25 && p.r < 170) (x < 320 ? dark.first : dark.second)++;
            }
        return dark;
    };
    frames(20);
    const auto left = shadow();
    EXPECT_GT(left.first, 200);
    EXPECT_LT(left.second, left.first / 4);

    box->transform().set_position({4, 2, 0});
    frames(1);
    auto moved = shadow();
    EXPECT_LT(moved.first, left.first / 4);
    EXPECT_GT(moved.second, 200);

    frames(20);
    box->object().set_active(false);
    frames(1);
    moved = shadow();
    EXPECT_LT(moved.first + moved.second, left.first / 4);

    box->object().set_active(true);
    frames(1);
    EXPECT_GT(shadow().second, 200);
}

TEST_F(WindowTest, APointLightPoolsOnTheGroundWithinItsRange) {
    camera_at({0, 10, -0.01}, {0, 0, 0});
    auto* ground = shape(engine::Primitive::plane, {0, 0, 0}, {0.6, 0.6, 0.6, 1});
    ground->transform().set_local_scale({3, 1, 3});
    engine::Object* lamp = engine::create_object("Lamp");
    lamp->transform().set_position({0, 1, 0});
    auto* light = lamp->add_component<engine::Light>();
    light->color = {1, 0, 0, 1};
    light->intensity = 2;
    light->range = 3;
    frames(1);
    const Rgb under = at(320, 180), beyond = at(320 + 250, 180);
    EXPECT_GT(under.r - under.g, 30);
    EXPECT_LT(std::abs(beyond.r - beyond.g), 8);
    light->set_enabled(false);
    frames(1);
    EXPECT_LT(std::abs(at(320, 180).r - at(320, 180).g), 8);
}

TEST_F(WindowTest, ASpotLightLightsOnlyInsideItsCone) {
    camera_at({0, 10, -0.01}, {0, 0, 0});
    auto* ground = shape(engine::Primitive::plane, {0, 0, 0}, {0.6, 0.6, 0.6, 1});
    ground->transform().set_local_scale({3, 1, 3});
    engine::Object* lamp = engine::create_object("Spot");
    lamp->transform().set_position({0, 2, 0});
    lamp->transform().look_at({0, 0, 0}, engine::vec_forward);
    auto* light = lamp->add_component<engine::Light>();
    light->type = engine::LightType::spot;
    light->color = {0, 0, 1, 1};
    light->intensity = 3;
    light->range = 8;
    light->spot_angle = 30;
    frames(1);
    // Straight under it: blue. Two metres aside, well in range but out of the cone: not.
    const Rgb under = at(320, 180), aside = at(320 + 110, 180);
    EXPECT_GT(under.b - under.r, 30);
    EXPECT_LT(std::abs(aside.b - aside.r), 12);
}

TEST_F(WindowTest, TheWorldIsSeenLeftHandedWithYUp) {
    // Looking along +z: +x lands on the right, +y at the top.
    camera_at({0, 0, -10}, {0, 0, 0});
    shape(engine::Primitive::box, {3, 0, 0}, {1, 0, 0, 1});
    shape(engine::Primitive::box, {0, 3, 0}, {0, 1, 0, 1});
    frames(1);
    EXPECT_GT(at(320 + 100, 180).r, 150);
    EXPECT_LT(at(320 - 100, 180).r, 100);
    EXPECT_GT(at(320, 180 - 100).g, 150);
    EXPECT_LT(at(320, 180 + 100).g, 100);
}

TEST_F(WindowTest, ASkyMaterialPaintsTheSkyBlueAboveAndPaleAtTheHorizon) {
    camera_at({0, 1, 0}, {0, 1, 10});
    frames(1);
    EXPECT_TRUE(near(at(320, 20), rgb_of(engine::Camera().background), 2));
    engine::render_settings().skybox = engine::make_material("Sky", "Skybox/Procedural");
    engine::render_settings().skybox->set_color({0.2, 0.4, 1, 1});
    frames(1);
    const Rgb top = at(320, 5), horizon = at(320, 178);
    EXPECT_GT(top.b, top.r + 60);
    EXPECT_GT(horizon.r, top.r + 40);  // paler
    // Whatever stands in front hides it.
    shape(engine::Primitive::box, {0, 1, 5}, {1, 0, 0, 1});
    frames(1);
    EXPECT_GT(at(320, 180).r, 150);
    EXPECT_LT(at(320, 180).b, 60);
}

TEST_F(WindowTest, ParticlesShowAsSoftDots) {
    camera_at({0, 0, -10}, {0, 0, 0});
    engine::Object* o = engine::create_object("Smoke");
    auto* ps = o->add_component<engine::ParticleSystem>();
    ps->start_speed = 0;
    ps->start_size = 3;
    ps->start_color = {1, 1, 1, 1};
    ps->shape = engine::EmitShape::point;
    ps->rate_over_time = 0;
    ps->emit(1);
    frames(1);
    EXPECT_EQ(last_.scene.particles, 1);
    const Rgb middle = at(320, 180), edge_of_dot = at(320 + 60, 180);
    EXPECT_GT(middle.r, 230);
    EXPECT_LT(edge_of_dot.r, middle.r);
}

TEST_F(WindowTest, ARawImageShowsItsPictureAndABadOneShowsNothingAndLogsOnce) {
    std::string png;
    std::vector<uint8_t> red(8 * 8 * 4, 255);
    for (size_t i = 0; i < red.size(); i += 4) red[i + 1] = red[i + 2] = 0;
    stbi_write_png_to_func([](void* c, void* d, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(d), n); },
                           &png, 8, 8, 4, red.data(), 32);
    engine::Object* canvas = engine::create_object("Canvas");
    auto* good = engine::create_object("Promo", canvas)->add_component<engine::RawImage>();
    good->rect = {{-400, 0}, {300, 300}};
    good->texture_bytes = png;
    auto* bad = engine::create_object("Broken", canvas)->add_component<engine::RawImage>();
    bad->rect = {{400, 0}, {300, 300}};
    bad->texture_bytes = "<html>404</html>";
    frames(3);
    EXPECT_TRUE(near(at_reference(-400, 0), {255, 0, 0}, 2));
    EXPECT_TRUE(near(at_reference(400, 0), rgb_of(engine::Camera().background), 2));
    EXPECT_EQ(count_logs("Canvas/Broken shows no picture"), 1);
}

TEST_F(WindowTest, AResizedWindowDrawsAtItsNewSize) {
    camera_at({0, 0, -10}, {0, 0, 0});
    frames(1);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 480, 480);
    frames(1);
    EXPECT_EQ(window_->width(), 480);
    EXPECT_EQ(window_->height(), 480);
    EXPECT_EQ(pixels_.size(), 480u * 480 * 4);
    // Letterboxed now: black above, the camera's view in the middle.
    EXPECT_TRUE(near(at(240, 10), {0, 0, 0}, 0));
    EXPECT_TRUE(near(at(240, 240), rgb_of(engine::Camera().background), 2));
}

TEST_F(WindowTest, TheMinimapShowsItsMarkersAroundTheTarget) {
    engine::Object* player = engine::create_object("Player");
    engine::Object* hospital = engine::create_object("Hospital");
    hospital->transform().set_position({0, 0, 50});
    auto* marker = hospital->add_component<engine::MinimapMarker>();
    marker->color = {1, 0, 0, 1};
    marker->size = 2;
    engine::Object* canvas = engine::create_object("Canvas");
    engine::Object* map_object = engine::create_object("Minimap", canvas);
    auto* frame = map_object->add_component<engine::Image>();
    frame->rect = {{600, 250}, {400, 400}};
    frame->color = {0, 0, 0, 0};
    auto* map = map_object->add_component<engine::Minimap>();
    map->target = player;
    map->world_radius = 100;
    frames(1);
    // 50 of 100 units ahead: half way from the map's centre to its top edge.
    EXPECT_TRUE(near(at_reference(600, 250 + 100), {255, 0, 0}, 10));
    EXPECT_FALSE(near(at_reference(600, 250 - 100), {255, 0, 0}, 60));
    hospital->set_active(false);
    frames(1);
    EXPECT_FALSE(near(at_reference(600, 250 + 100), {255, 0, 0}, 60));
}

TEST_F(WindowTest, PlayingSourcesAreHeardThroughTheMixer) {
    window_.reset();
    render::WindowOptions o;
    o.hidden = true;
    o.width = 320;
    o.height = 180;
    window_ = std::make_unique<render::Window>(o);
    ASSERT_NE(window_->mixer(), nullptr);
    engine::Object* ambulance = engine::create_object("Ambulance");
    auto* siren = ambulance->add_component<engine::AudioSource>();
    siren->clip = {"AmbulanceSiren", 0};
    siren->loop = true;
    siren->play_on_awake = false;
    frames(1);
    window_->sync_audio();
    EXPECT_EQ(window_->mixer()->voice_count(), 0);
    siren->play();
    frames(1);
    window_->sync_audio();
    EXPECT_EQ(window_->mixer()->voice_count(), 1);
    siren->stop();
    frames(1);
    window_->sync_audio();
    EXPECT_EQ(window_->mixer()->voice_count(), 0);
}

// The frame is copied to the window after it is drawn; a read-back that does not wait for the
// drawing to finish returns the frame before, which threaded software rendering shows under
// load. Every read here must be the frame just drawn, whole.
TEST_F(WindowTest, EveryReadBackIsTheFrameJustDrawn) {
    engine::Camera* cam = camera_at({0, 6, -12}, {0, 0, 0});
    shape(engine::Primitive::plane, {0, 0, 0}, {0.8, 0.8, 0.8, 1});
    shape(engine::Primitive::box, {0, 1, 0}, {1, 0, 0, 1})->transform().set_local_scale({2, 2, 2});
    const Rgb background = rgb_of(cam->background);
    // A lit, shadowed frame, then one the far clip leaves empty, by turns.
    for (int i = 0; i < 40; ++i) {
        const bool drawn = i % 2 == 0;
        cam->far_clip = drawn ? 1000 : 5;
        frames(1);
        ASSERT_EQ(near(at(320, 180), background, 2), !drawn) << "frame " << i << " read back the frame before";
    }
}

TEST_F(WindowTest, AScreenshotIsThePngOfTheFrame) {
    camera_at({0, 0, -10}, {0, 0, 0});
    frames(1);
    const std::filesystem::path file = data_ / "shot.png";
    window_->save_png(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto decoded = engine::decode_image(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 640);
    EXPECT_EQ(decoded->height, 360);
    EXPECT_EQ(decoded->rgba, window_->read_pixels());
    EXPECT_THROW(window_->save_png(data_ / "missing" / "shot.png"), std::runtime_error);
}

// A shown window draws straight into its back buffer, a hidden one into an off-screen frame:
// the same picture either way, frame after frame.
TEST_F(WindowTest, AShownWindowDrawsAndReadsBackWhatAHiddenOneDoes) {
    camera_at({0, 6, -12}, {0, 0, 0});
    shape(engine::Primitive::plane, {0, 0, 0}, {0.8, 0.8, 0.8, 1});
    shape(engine::Primitive::box, {0, 1, 0}, {1, 0, 0, 1})->transform().set_local_scale({2, 2, 2});
    frames(1);
    const std::vector<uint8_t> hidden = pixels_;
    render::WindowOptions o;
    o.width = 640;
    o.height = 360;
    o.sound = false;
    window_.reset();
    window_ = std::make_unique<render::Window>(o);
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        ASSERT_EQ(pixels_.size(), hidden.size());
        size_t differing = 0;
        for (size_t i = 0; i < hidden.size(); ++i) differing += std::abs(int(pixels_[i]) - int(hidden[i])) > 2;
        EXPECT_LT(differing, hidden.size() / 1000) << "frame " << frame;
    }
}

}  // namespace
