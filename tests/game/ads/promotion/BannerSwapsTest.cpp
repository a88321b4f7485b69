// The built-in banners: a swap every 3 s with the link of the image on show, and a blink
// of two sprites every half second; both stop when their object is hidden.
#include "game/ads/promotion/CrossBannerCalling.h"
#include "game/ads/promotion/ShowSwap.h"
#include "game/ads/promotion/SwapBannerImages.h"

#include "engine/platform/bridge.h"
#include "engine/ui/ui.h"
#include "support/test_world.h"

namespace {

// Steps game time and compares sprite names and the links handed to the platform bridge. The
// bridge keeps its opened links across tests, so it is reset before and after each one. Swapping
// and blinking start when the object becomes active, so those two tests fill in a component's
// fields while its object is still inactive.
class BannerSwapsTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::reset_bridge();
    }
    void TearDown() override { engine::reset_bridge(); }
};

TEST_F(BannerSwapsTest, TheSwapOpensTheLinkOfTheImageOnShow) {
    engine::Object* o = engine::create_object("Banner");
    o->set_active(false);
    auto* image = o->add_component<engine::Image>();
    auto* swap = o->add_component<SwapBannerImages>();
    swap->sourceImg = image;
    swap->swapImges = {"banner_a", "banner_b", "banner_c"};
    swap->urls = {"https://a.example/", "https://b.example/", "https://c.example/"};
    o->set_active(true);
    const char* expected[] = {"banner_a", "banner_b", "banner_c", "banner_a"};
    // Each pass checks the image and its link before moving on 3 seconds. The fourth pass has
    // index 3, and 3 % 3 = 0 brings back the first link.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(image->sprite, expected[i]);
        swap->GotoLink();
        EXPECT_EQ(engine::opened_urls().back(), swap->urls[std::size_t(i % 3)]);
        game_seconds(3);
    }
    o->set_active(false);
    const std::string stopped_at = image->sprite;
    // Enabling the component while its object is hidden must not restart the swaps; 6 seconds
    // would be enough for two.
    o->get_component<SwapBannerImages>()->set_enabled(true);
    game_seconds(6);
    EXPECT_EQ(image->sprite, stopped_at);
    // Shown again: from the first image.
    o->set_active(true);
    // The swaps stopped after 12 seconds, on banner_b, so seeing banner_a shows a fresh start and
    // not a continuation.
    EXPECT_EQ(image->sprite, "banner_a");
}

TEST_F(BannerSwapsTest, OneImageNeverSwapsAndItsLinkIsTheFirst) {
    engine::Object* o = engine::create_object("Banner");
    auto* image = o->add_component<engine::Image>();
    image->sprite = "banner_only";
    auto* swap = o->add_component<SwapBannerImages>();
    swap->sourceImg = image;
    swap->swapImges = {"banner_only"};
    swap->urls = {"https://only.example/"};
    // Covers the swap times at 3 and 6 seconds.
    game_seconds(7);
    swap->GotoLink();
    EXPECT_EQ(engine::opened_urls(), std::vector<std::string>{"https://only.example/"});
}

TEST_F(BannerSwapsTest, TheBlinkShowsEachSpriteForHalfASecond) {
    engine::Object* o = engine::create_object("Blink");
    o->set_active(false);
    auto* image = o->add_component<engine::Image>();
    image->sprite = "start";
    auto* blink = o->add_component<ShowSwap>();
    blink->img = image;
    blink->sprites = {"on", "off"};
    o->set_active(true);
    // The first half second keeps the sprite set beforehand. The loop ends at 2.5 seconds, just as
    // "on" returns, which is why the hidden object is expected to hold that sprite.
    const char* expected[] = {"start", "on", "off", "on", "off"};
    for (const char* sprite : expected) {
        EXPECT_EQ(image->sprite, sprite);
        game_seconds(0.5);
    }
    o->set_active(false);
    game_seconds(2);
    EXPECT_EQ(image->sprite, "on");
}

TEST_F(BannerSwapsTest, CrossBannerCallingOpensTheGivenLink) {
    auto* calling = engine::create_object("Cross")->add_component<CrossBannerCalling>();
    calling->GotoLink("https://promo.example/app");
    EXPECT_EQ(engine::opened_urls(), std::vector<std::string>{"https://promo.example/app"});
}

}  // namespace
