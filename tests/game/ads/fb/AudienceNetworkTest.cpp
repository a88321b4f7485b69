// The Audience Network side: interstitial id fall-back, one reward per watched video, the
// banner slot with its hand-over to AdMob, and the rectangle screen hook.
#include <gtest/gtest.h>

#include "game/ads/AdsTestSupport.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/Ads_BanNativeAds.h"
#include "game/ads/fb/FBEventHandler.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"

namespace {

// Scripts fills and failures of the fake ad SDK, lets simulated time pass, and compares the load
// requests that the handlers make. SetUp gives every Audience Network id its own value, so a
// recorded line shows which step of a fall-back chain was reached. Tests filter the shared record
// by network or format, because starting the adapters sets off other loads as well. Failing
// outcomes must therefore be set or planned before start_adapters, and game_seconds then gives
// each failure time to trigger the next request.
class AudienceNetworkTest : public ads_test::AdsWorldTest {
protected:
    void SetUp() override {
        AdsWorldTest::SetUp();
        AdIDs::FB_InterId = "in-1";
        AdIDs::FB_2InterId = "in-2";
        AdIDs::FB_3InterId = "in-3";
        AdIDs::FB_BannerId = "ban-1";
        AdIDs::FB_2BannerId = "ban-2";
        AdIDs::FB_3BannerId = "ban-3";
        AdIDs::FB_BannerRecId = "rec-1";
        AdIDs::FB_2BannerRecId = "rec-2";
        AdIDs::FB_3BannerRecId = "rec-3";
        AdIDs::FB_VideoId = "vid";
        // Only load events are kept, so the record is the order of requests and says nothing about
        // whether they filled or were shown.
        sdk::ads::add_ad_listener([this](const sdk::ads::AdEvent& e) {
            if (e.what == "load") loads.push_back(e.network + " " + e.format + " " + e.detail);
        });
    }
    // Not cleared within a test, so start-up loads stay in it and each test filters out what it
    // needs.
    std::vector<std::string> loads;  // "network format id"
};

TEST_F(AudienceNetworkTest, InterstitialTriesThreeIdsThenStopsAndAGoodLoadStartsOverAtTheFirst) {
    sdk::ads::set_default_outcome({false, 0.5});
    start_adapters();
    // Three failures at 0.5 s each end after about 1.5 s; the rest of the 3 s would expose a
    // fourth request.
    game_seconds(3);
    const std::vector<std::string> tried = {"fb interstitial in-1", "fb interstitial in-2",
                                            "fb interstitial in-3"};
    std::vector<std::string> fb;
    // rfind from position 0 can match only at the start, which makes this a prefix test that drops
    // other formats and networks.
    for (const auto& l : loads)
        if (l.rfind("fb interstitial", 0) == 0) fb.push_back(l);
    EXPECT_EQ(fb, tried);
    EXPECT_EQ(logged("Interstitial ad fb failed to load with error: No fill"), 3);
    FBEventHandler& handler = *FBEventHandler::instance;
    sdk::ads::set_default_outcome({true, 0.5});
    // A direct call restarts loading after the chain has stopped. The record is not compared
    // again, so what is pinned here is that a fill clears both fall-back flags.
    handler.LoadInterstitial();
    game_seconds(1);
    EXPECT_TRUE(handler.is_Available_Interest);
    EXPECT_FALSE(handler.firstIDcheck);
    EXPECT_FALSE(handler.secondIDcheck);
}

// The network reports a watched video twice; the player earns once per show.
TEST_F(AudienceNetworkTest, AWatchedVideoRewardsOncePerShow) {
    start_adapters();
    order(3, "fb");
    int rewards = 0;
    MainAdsManagerController::videocomplete.add([&](void*, void*) { ++rewards; });
    // Each pass calls show twice: the first call finds no video and asks for one, the wait lets it
    // fill, and the second call puts it on screen.
    for (int show = 1; show <= 2; ++show) {
        MainAdsManagerController::instance->show_AD_Video();
        game_seconds(1.5);
        ASSERT_TRUE(FBEventHandler::instance->is_Available_RewardVideo);
        MainAdsManagerController::instance->show_AD_Video();
        frames(1);
        ASSERT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish));
        frames(2);
        // Checked inside the loop so that a double reward shows up at once: the first pass would
        // already give 2 instead of 1.
        EXPECT_EQ(rewards, show);
    }
    // Two shows with two reports each make four log lines, yet the reward is given only twice.
    EXPECT_EQ(logged("Rewarded video ad validated by server"), 2);
    EXPECT_EQ(logged("Rewarded video ad Completed by server"), 2);
    EXPECT_EQ(logged("Manager Controller Give Reward."), 2);
}

TEST_F(AudienceNetworkTest, BannerSlotWalksThreeFbIdsThenAsksAdmob) {
    // Planned outcomes are used up one per load of that network and format. The three failures
    // take about 0.6 s together, and later loads get the default outcome.
    sdk::ads::plan("fb", "banner", {false, 0.2});
    sdk::ads::plan("fb", "banner", {false, 0.2});
    sdk::ads::plan("fb", "banner", {false, 0.2});
    start_adapters();  // Adscaller's start asks for the slot
    game_seconds(2);
    std::vector<std::string> banners;
    for (const auto& l : loads)
        if (l.find(" banner ") != std::string::npos) banners.push_back(l);
    // The last entry ends in a space because the listener puts one before the detail, which is
    // empty for this AdMob load.
    EXPECT_EQ(banners, (std::vector<std::string>{"fb banner ban-1", "fb banner ban-2",
                                                 "fb banner ban-3", "admob banner "}));
    EXPECT_EQ(logged("Ad viewbaver failed to load with error: No fill"), 3);
    EXPECT_TRUE(Adscaller::instance->checkisbanner);
    // Once the Audience Network banner loads it takes the slot and hides AdMob's.
    FB_BannerEventHandler& fb = *FB_BannerEventHandler::instance;
    // No planned failure is left by now, so this load fills.
    fb.load_Banner();
    game_seconds(1.5);
    EXPECT_TRUE(fb.is_baner_on);
    EXPECT_TRUE(fb.adView->is_visible());
    EXPECT_FALSE(Adscaller::bannerView->is_visible());
    // Hiding through Adscaller also takes down the Audience Network banner. Exactly one
    // destruction is logged, so the three failed loads must not have logged any.
    Adscaller::instance->hide_smartbanner();
    EXPECT_FALSE(fb.is_baner_on);
    EXPECT_TRUE(fb.checking);
    EXPECT_EQ(logged("AdViewTest was destroyed!"), 1);
}

TEST_F(AudienceNetworkTest, RectangleScreenWithFbOffUsesOnlyTheAdmobRectangle) {
    AdIDs::Check_FB = false;
    AdIDs::AdmobRec = "admob-rec";
    start_adapters();
    engine::Object* icon = engine::create_object("Adicon");
    engine::Object* screen = engine::create_object("Screen");
    // The hook acts when its object is enabled, so the object stays inactive until Adicon has been
    // assigned.
    screen->set_active(false);
    auto* hook = screen->add_component<Ads_BanNativeAds>();
    hook->Adicon = icon;
    screen->set_active(true);
    // At the first enabling no rectangle has loaded yet, so the icon keeps its place. The second
    // enabling finds a loaded one and hides the icon.
    EXPECT_TRUE(icon->active_self());
    game_seconds(1.5);
    // The fall-back chain begins with the first id, so its absence shows that the chain was not
    // started.
    for (const auto& l : loads) EXPECT_NE(l, "fb rectangle rec-1");
    ASSERT_TRUE(Adscaller::instance->checkisrectangle);
    screen->set_active(false);
    screen->set_active(true);
    EXPECT_FALSE(icon->active_self());
    EXPECT_TRUE(Adscaller::bannerRec->is_visible());
    EXPECT_FALSE(Adscaller::bannerView->is_visible()) << "the rectangle hides the top banner";
    // Going away while the Audience Network banner is off brings the banner slot back.
    screen->set_active(false);
    EXPECT_FALSE(Adscaller::bannerRec->is_visible());
    EXPECT_TRUE(Adscaller::bannerView->is_visible());
}

TEST_F(AudienceNetworkTest, RectangleScreenFallsBackFromThreeFbIdsToAdmob) {
    for (int i = 0; i < 3; ++i) sdk::ads::plan("fb", "rectangle", {false, 0.2});
    start_adapters();
    engine::Object* screen = engine::create_object("Screen");
    screen->set_active(false);
    // Adicon is not assigned here, so the hook has to run the whole chain without an icon.
    screen->add_component<Ads_BanNativeAds>();
    screen->set_active(true);
    game_seconds(2);
    std::vector<std::string> rects;
    for (const auto& l : loads)
        if (l.find(" rectangle ") != std::string::npos) rects.push_back(l);
    EXPECT_EQ(rects, (std::vector<std::string>{"fb rectangle rec-1", "fb rectangle rec-2",
                                               "fb rectangle rec-3", "admob rectangle "}));
    EXPECT_EQ(logged("printrec-1"), 3);  // the first id, whichever is in use
    EXPECT_EQ(logged("BanMedium fb failed to load with error: No fill"), 3);
}

}  // namespace
