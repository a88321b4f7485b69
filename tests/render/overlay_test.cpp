// A full-screen ad in the window: the "Test ad" overlay covers the game, takes the pointer
// from it, and its close button ends the ad.
#include <gtest/gtest.h>

#include "app/play/AdOverlay.h"
#include "sdk/ads/ad_plan.h"
#include "sdk/ads/admob/admob.h"
#include "window_fixture.h"

namespace {

using render_testing::Rgb;

class OverlayTest : public render_testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        sdk::ads::reset();
    }
    void TearDown() override {
        sdk::ads::reset();
        WindowTest::TearDown();
    }
};

TEST_F(OverlayTest, AnAdOnScreenCoversTheGameUntilItsCloseButtonEndsIt) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* game_button = engine::create_object("Play", canvas)->add_component<engine::Button>();
    game_button->rect = {{0, 0}, {600, 300}};
    int game_clicks = 0;
    game_button->on_click = [&] { ++game_clicks; };
    std::vector<sdk::ads::AdEnd> ends;
    ASSERT_TRUE(sdk::ads::put_on_screen("admob", "interstitial", [&](sdk::ads::AdEnd e) { ends.push_back(e); }));
    play::sync_ad_overlay(*window_);
    frames(1);
    ASSERT_TRUE(window_->overlay_shown());
    // Dark over the whole view, the game's button hidden under it.
    EXPECT_LT(at_reference(0, 0).b, 40);

    tap(0, 0);
    EXPECT_EQ(game_clicks, 0);
    EXPECT_TRUE(ends.empty());

    const engine::Vec2 close = render::Overlay::kButtonRect.center;
    tap(close.x, close.y);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], sdk::ads::AdEnd::close);
    play::sync_ad_overlay(*window_);
    EXPECT_FALSE(window_->overlay_shown());
    tap(0, 0);
    EXPECT_EQ(game_clicks, 1);
}

// The banner slot shows the game beneath it while no banner is on show, and the network's
// strip while one is: from its load until it is hidden.
TEST_F(OverlayTest, TheBannerSlotDrawsTheStripOnlyWhileABannerIsOnShow) {
    camera_at({0, 5, -10}, {0, 0, 0});
    const engine::Vec2 slot = render::BannerAd::kBottomRect.center;
    const double frame_x = slot.x - render::BannerAd::kBottomRect.size.x / 2 + 1;
    auto slot_pixels = [&] {
        play::sync_ad_overlay(*window_);
        frames(1);
        return std::pair{at_reference(frame_x, slot.y), at_reference(slot.x + 250, slot.y)};
    };
    const auto [empty_frame, empty_face] = slot_pixels();
    EXPECT_TRUE(window_->banners().empty());
    const Rgb white{255, 255, 255};
    EXPECT_FALSE(near(empty_frame, white, 20));

    sdk::ads::plan("admob", "banner", {true, 0});
    auto banner = sdk::admob::BannerView::create("test-banner", sdk::admob::AdSize::Banner,
                                                 sdk::admob::AdPosition::Bottom);
    banner->load_ad({});
    EXPECT_TRUE(near(slot_pixels().first, empty_frame, 6)) << "nothing before the load answers";
    frames(2);
    ASSERT_TRUE(banner->is_visible());
    const auto [frame, face] = slot_pixels();
    ASSERT_EQ(window_->banners().size(), 1u);
    EXPECT_EQ(window_->banners()[0].title, "Test ad \u00b7 admob banner");
    EXPECT_TRUE(near(frame, white, 20));
    EXPECT_FALSE(near(face, empty_face, 20));

    banner->hide();
    const auto [hidden_frame, hidden_face] = slot_pixels();
    EXPECT_TRUE(window_->banners().empty());
    EXPECT_TRUE(near(hidden_frame, empty_frame, 6));
    EXPECT_TRUE(near(hidden_face, empty_face, 6));

    // A screen with a banner slot of its own has the strip there, wherever the network puts it.
    auto* slot_image = engine::create_object(render::BannerAd::kSlot)->add_component<engine::Image>();
    slot_image->rect = {{0, 200}, {728, 90}};
    slot_image->color.a = 0;
    banner->show();
    slot_pixels();
    EXPECT_TRUE(near(at_reference(frame_x, 200), white, 20));
    EXPECT_FALSE(near(at_reference(frame_x, slot.y), white, 20));
    // A panel over the screen hides the slot, and the strip with it.
    slot_image->object().set_active(false);
    slot_pixels();
    EXPECT_FALSE(near(at_reference(frame_x, 200), white, 20));
    EXPECT_FALSE(near(at_reference(frame_x, slot.y), white, 20));
}

TEST_F(OverlayTest, AnOverlayLetsGoOfTheControlsHeldUnderIt) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* hold = engine::create_object("Hold", canvas)->add_component<engine::Button>();
    hold->rect = {{0, 0}, {600, 300}};
    int clicks = 0;
    hold->on_click = [&] { ++clicks; };
    frames(1);
    const engine::Vec2 p = window_->to_window({0, 0});
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = int(p.x);
    down.button.y = int(p.y);
    SDL_PushEvent(&down);
    frames(1);
    ASSERT_TRUE(hold->is_pressed());
    window_->show_overlay({"Test ad", "Close", nullptr});
    EXPECT_FALSE(hold->is_pressed());
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&up);
    frames(1);
    window_->hide_overlay();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
