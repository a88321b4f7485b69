// Promotion images in the window: icons and a full-screen picture served over loopback HTTP,
// cached by the image cache, then drawn with their own pixels on the main menu and in the
// house interstitial. Set RESCUEBOT_PROMOTION_SHOTS to a folder to keep the two pictures.
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <cstdlib>

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/ui/ui.h"
#include "game/ads/promotion/AdIcon_Loader.h"
#include "engine/storage/prefs.h"
#include "game/shared/AdIDs.h"
#include "game/shared/PrefKeys.h"
#include "support/loopback_http_server.h"

namespace {

using render_testing::Rgb;

// An app icon: a rounded-looking badge of one colour with a white bar across it.
std::string icon_png(Rgb c, int side) {
    std::vector<uint8_t> px(size_t(side) * side * 4, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &px[(size_t(y) * side + x) * 4];
            const double dx = x - side / 2.0 + 0.5, dy = y - side / 2.0 + 0.5;
            const bool inside = dx * dx + dy * dy < side * side / 4.4;
            const bool bar = inside && std::abs(dy) < side / 10.0 && std::abs(dx) < side / 3.0;
            p[0] = uint8_t(bar ? 255 : inside ? c.r : 30);
            p[1] = uint8_t(bar ? 255 : inside ? c.g : 30);
            p[2] = uint8_t(bar ? 255 : inside ? c.b : 40);
        }
    std::string out;
    stbi_write_png_to_func([](void* o, void* d, int n) { static_cast<std::string*>(o)->append(static_cast<char*>(d), n); },
                           &out, side, side, 4, px.data(), side * 4);
    return out;
}

// A full-screen picture: two colour bands and a bright panel in the middle.
std::string fullscreen_png(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            const bool panel = std::abs(x - w / 2) < w / 5 && std::abs(y - h / 2) < h / 5;
            p[0] = uint8_t(panel ? 250 : 20 + 200 * x / w);
            p[1] = uint8_t(panel ? 210 : 60);
            p[2] = uint8_t(panel ? 40 : 220 - 200 * x / w);
        }
    std::string out;
    stbi_write_png_to_func([](void* o, void* d, int n) { static_cast<std::string*>(o)->append(static_cast<char*>(d), n); },
                           &out, w, h, 4, px.data(), w * 4);
    return out;
}

class PromotionScreenTest : public render_testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        previous_data = engine::persistent_data_path();
        engine::set_persistent_data_path(data_);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1280, 720);
    }
    void TearDown() override {
        engine::set_persistent_data_path(previous_data);
        WindowTest::TearDown();
    }
    // What a finished online configuration leaves, with every link on the loopback server,
    // and the image cache run until both lists are cached.
    void serve_and_cache() {
        const std::pair<const char*, Rgb> icons[] = {
            {"com.rescuebot.firetruck", {220, 40, 40}},
            {"com.rescuebot.helicopter", {40, 170, 60}},
            {"com.rescuebot.boat", {40, 90, 220}},
        };
        for (const auto& [package, colour] : icons) {
            server.answer(std::string("/icons/") + package, LoopbackHttpServer::reply(200, icon_png(colour, 256)));
            AdIDs::Iconlist.push_back(server.url(std::string("/icons/") + package) + "/" + package + ".png");
            colours.push_back(colour);
        }
        server.answer("/full/com.rescuebot.firetruck", LoopbackHttpServer::reply(200, fullscreen_png(960, 540)));
        AdIDs::FullInst_list = {server.url("/full/com.rescuebot.firetruck/com.rescuebot.firetruck.png")};
        AdIDs::icon_linkKey = "#icon";
        AdIDs::fullinters_linkKey = "%fulladd";
        AdIDs::checkAdIcon = AdIDs::is_ParsingDone = true;
        // The icons' end ends the loader, so a full-screen image may wait for the next run.
        for (int run = 0; run < 3 && !(AdIDs::icon_iterate && AdIDs::fullinters_iterate); ++run) {
            engine::instantiate("AdIcon_Loader");
            world_->step(1.0 / 60);
            for (int i = 0; i < 2000 && engine::find_object_of_type<AdIcon_Loader>(); ++i) {
                world_->step(1.0 / 60);
                SDL_Delay(1);
            }
        }
        ASSERT_TRUE(AdIDs::icon_iterate && AdIDs::fullinters_iterate);
    }
    void keep(const char* name) const {
        if (const char* dir = std::getenv("RESCUEBOT_PROMOTION_SHOTS"))
            window_->save_png(std::filesystem::path(dir) / name);
    }
    int icon_colour_at(double x, double y) const {
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (near(at_reference(x, y), colours[i], 16)) return int(i);
        return -1;
    }

    // Real time passes without drawing each frame; the last frames are drawn.
    void real_seconds(double seconds) {
        for (int i = 0; i < int(seconds * 60) - 2; ++i) world_->step(1.0 / 60);
        frames(2);
    }

    LoopbackHttpServer server;
    std::vector<Rgb> colours;
    std::filesystem::path previous_data;
};

TEST_F(PromotionScreenTest, TheMainMenuShowsTheServedIconsAndRotatesThem) {
    serve_and_cache();
    const int served = server.requests_served();
    // A later run: the frame-rate probe measured on the first, so no loading panel covers the menu.
    engine::prefs::set_int(PrefKeys::GM_FPS_D, 60);
    world_->load_scene_now(1);
    frames(3);
    real_seconds(1.0);  // the menu's buttons slide in
    keep("menu-promotion-icon.png");
    const int first = icon_colour_at(-830, 205);
    ASSERT_GE(first, 0) << "the icon shows one of the served pictures";
    // Within one rotation (3.5 s) the icon shows another of them.
    int next = first;
    for (int i = 0; i < 8 && next == first; ++i) {
        real_seconds(0.5);
        next = icon_colour_at(-830, 205);
        ASSERT_GE(next, 0);
    }
    EXPECT_NE(next, first);
    EXPECT_EQ(server.requests_served(), served) << "shown from the cache";
}

TEST_F(PromotionScreenTest, TheHouseInterstitialShowsTheServedPictureOverTheMenu) {
    serve_and_cache();
    engine::prefs::set_int(PrefKeys::GM_FPS_D, 60);
    world_->load_scene_now(1);
    frames(2);
    world_->load_scene_additive("FullScrenInstertitial");
    frames(3);
    real_seconds(1.0);
    // The picture's middle panel and its left band, stretched over the picture's rectangle.
    EXPECT_TRUE(near(at_reference(0, -20), {250, 210, 40}, 16));
    EXPECT_TRUE(near(at_reference(-700, 300), {20 + 200 * 25 / 960, 60, 220 - 200 * 25 / 960}, 24));
    keep("house-interstitial.png");
    tap_on(*engine::find_object("FullScrenInstertitial/on_CloseButton")->get_component<engine::Button>());
    frames(2);
    EXPECT_EQ(engine::find_object("FullScrenInstertitial"), nullptr);
}

}  // namespace
