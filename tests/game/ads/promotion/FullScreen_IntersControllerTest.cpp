// The house interstitial overlay: loaded by name on top of a scene, it shows a cached
// full-screen image, opens the store page on a tap and unloads itself on close, on the back
// key, and at once when ads or cross-promotion are off.
#include "game/ads/promotion/FullScreen_IntersController.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/bridge.h"
#include "engine/ui/ui.h"
#include "engine/core/prefab.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/ads/promotion/PromotionTestSupport.h"
#include "sdk/ads/ad_plan.h"

namespace {

// Opens the overlay scene on top of a running scene and checks the picture, the opened store link,
// the requests and whether the scene is still loaded. Links and flags in AdIDs are set before
// opening, because the overlay decides from them at its start whether to show, download, wait or
// unload. controller() is null both when the overlay is gone and when only the picture is hidden,
// so overlay_loaded() answers the first question separately. A test that opens the overlay again
// first makes sure that the previous one is gone.
class FullScreen_IntersControllerTest : public testing_support::PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        // A base scene has to be there first, so that unloading the overlay leaves an active scene
        // behind.
        world.load_scene_now(engine::scene_index("RunnerDemo"));
    }
    // One cached full-screen image, as the image cache leaves it.
    void cache_one(const std::string& package) {
        // The bytes are kept for comparison with the texture on show, and the odd size lets a test
        // check the decoded width of 32.
        picture = testing_support::png_of(32, 18, 200, 30, 30);
        write_file(fullscreen_file(package), picture);
        AdIDs::FullInst_list = {server.url("/img/" + package + "/" + package + ".png")};
        // Without this flag the overlay stays open with no picture and requests nothing.
        AdIDs::fullinters_firstload = true;
    }
    void open_overlay() {
        world.load_scene_additive(FullScreen_IntersController::kSceneName);
        // Two frames cover the additive load and the overlay's own start, including unloading
        // itself when a flag forbids it.
        frames(2);
    }
    bool overlay_loaded() const {
        for (const auto& s : world.loaded_scenes())
            if (s.name == FullScreen_IntersController::kSceneName) return true;
        return false;
    }
    static FullScreen_IntersController* controller() {
        return engine::find_object_of_type<FullScreen_IntersController>();
    }
    static engine::RawImage* shown_image() {
        return controller()->get_component<engine::RawImage>();
    }
    std::string picture;
};

TEST_F(FullScreen_IntersControllerTest, ShowsTheCachedImageAndATapOpensTheStorePage) {
    cache_one("com.house.one");
    open_overlay();
    ASSERT_TRUE(overlay_loaded());
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(shown_image()->is_enabled());
    EXPECT_EQ(shown_image()->texture_bytes, picture);
    EXPECT_EQ(controller()->tex->width(), 32);
    EXPECT_EQ(server.requests_served(), 0);
    controller()->get_component<engine::Button>()->click();
    EXPECT_EQ(engine::opened_urls(), std::vector<std::string>{"market://details?id=com.house.one"});
}

TEST_F(FullScreen_IntersControllerTest, TheCloseButtonAndTheBackKeyBothUnloadIt) {
    cache_one("com.house.two");
    // The second pass also shows that the overlay can be opened again after it was closed.
    for (const bool back_key : {false, true}) {
        SCOPED_TRACE(back_key ? "back key" : "close button");
        open_overlay();
        ASSERT_TRUE(overlay_loaded());
        if (back_key) {
            engine::set_key("escape", true);
            // The key stays down across a frame, so that the overlay gets an update in which to
            // see it.
            frames(1);
            engine::set_key("escape", false);
        } else {
            engine::find_object("FullScrenInstertitial/on_CloseButton")
                ->get_component<engine::Button>()
                ->click();
        }
        frames(3);
        EXPECT_FALSE(overlay_loaded());
        EXPECT_EQ(world.active_scene().name, "RunnerDemo");
    }
}

TEST_F(FullScreen_IntersControllerTest, UnloadsItselfWhenAdsOrCrossPromotionAreOff) {
    cache_one("com.house.three");
    // Inverting works for all three although their meanings differ: the first two close the
    // overlay when false, the last when true.
    const std::pair<const char*, bool*> switches[] = {
        {"checkAdIcon off", &AdIDs::checkAdIcon},
        {"configuration not read", &AdIDs::is_ParsingDone},
        {"ads off", &AdIDs::is_AdsOff},
    };
    for (const auto& [why, flag] : switches) {
        SCOPED_TRACE(why);
        const bool saved = *flag;
        *flag = !saved;
        open_overlay();
        EXPECT_FALSE(overlay_loaded());
        *flag = saved;
    }
}

TEST_F(FullScreen_IntersControllerTest, AMissingImageIsDownloadedAndCachedAndAFailureHidesThePicture) {
    const std::string link = image_link("com.house.fetch", 220);
    AdIDs::FullInst_list = {link};
    // The flag claims a cached image while no file exists, so the overlay looks for the file,
    // misses it and downloads it.
    AdIDs::fullinters_firstload = true;
    open_overlay();
    ASSERT_TRUE(frames_until([] { return shown_image()->is_enabled(); }));
    EXPECT_EQ(read_file(fullscreen_file("com.house.fetch")), shown_image()->texture_bytes);
    // The first overlay has to go before the next opens, or controller() could return the old one
    // with its picture.
    world.unload_scene(FullScreen_IntersController::kSceneName);
    frames(2);

    AdIDs::FullInst_list = {server.url("/missing/com.house.gone.png")};
    open_overlay();
    ASSERT_TRUE(frames_until([] { return log_count("icon not find") == 1; }));
    EXPECT_EQ(controller(), nullptr) << "the picture is hidden";
    // The close button is not part of the hidden picture object, so the player can still leave
    // after a failed download.
    EXPECT_NE(engine::find_object("FullScrenInstertitial/on_CloseButton"), nullptr);
}

TEST_F(FullScreen_IntersControllerTest, NothingCachedYetLeavesItOpenWithoutAPicture) {
    // The server could answer this link, so the zero requests come from the flag being off, not
    // from a missing image.
    AdIDs::FullInst_list = {image_link("com.house.later")};
    open_overlay();
    frames(10);
    EXPECT_TRUE(overlay_loaded());
    EXPECT_FALSE(shown_image()->is_enabled());
    EXPECT_EQ(server.requests_served(), 0);
}

TEST_F(FullScreen_IntersControllerTest, TheMediationsHouseKeyOpensItAndClosingAsksForTheBannerAgain) {
    std::vector<std::string> events;
    // Registered before the ads objects exist, so that events from their start are recorded too.
    sdk::ads::add_ad_listener([&](const sdk::ads::AdEvent& e) { events.push_back(e.network + " " + e.format + " " + e.what); });
    cache_one("com.house.walk");
    AdIDs::FB_BannerId = "fb-banner";
    engine::instantiate("AdsCaller");
    frames(1);
    // With the house key as the whole order for list 1, the request for an interstitial below
    // leads to this overlay and no ad network.
    ReaderXMLController::adorderhandler.replace_list(1, "myinster");
    MainAdsManagerController::instance->show_AD_Inster_NOW(1);
    frames(2);
    ASSERT_TRUE(overlay_loaded());
    EXPECT_EQ(shown_image()->texture_bytes, picture);
    // The banner must be off while the overlay is open, so that the load counted after closing is
    // a new request.
    ASSERT_FALSE(FB_BannerEventHandler::instance->is_baner_on);
    const auto banner_loads = [&] { return std::count(events.begin(), events.end(), "fb banner load"); };
    // Banner loads may have happened already, so only the increase counts: exactly one more after
    // closing.
    const auto before = banner_loads();
    controller()->on_CloseButton();
    frames(2);
    EXPECT_FALSE(overlay_loaded());
    EXPECT_EQ(banner_loads(), before + 1) << ::testing::PrintToString(events);
}

}  // namespace
