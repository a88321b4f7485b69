// The AdMob adapter: the moments and their switches, the pause rotation, the id fall-back,
// Check_AB, the spent interstitial and video, and the banner slot's way to AdMob.
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/AdsTestSupport.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"

namespace {

// Drives the AdMob adapter through its public moments and requests, and judges it by what it
// leaves behind: records of walks through the order lists, ad events and log lines. Set-up gives
// the ad ids and puts "irns" alone in lists 0 to 2, so a walk finds nothing to show unless a test
// changes the order. Tests then start the adapters, let game time pass for loads to arrive, and
// end the ad on screen themselves. Switches, ids and load outcomes that affect the start have to
// be set before it.
class AdscallerTest : public ads_test::AdsWorldTest {
protected:
    void SetUp() override {
        AdsWorldTest::SetUp();
        AdIDs::AdmobRec = "rec-1";
        AdIDs::AdmobRec2 = "rec-2";
        AdIDs::AdmobRec3 = "rec-3";
        AdIDs::Admobbanner = "ban-1";
        AdIDs::FB_BannerId = "fb-ban-1";
        for (int list = 0; list < 3; ++list) order(list, "irns");
    }
    // Usable only after start_adapters(), since it dereferences the instance.
    Adscaller& admob() { return *Adscaller::instance; }
    // A walk that finds nothing to show ends with a record whose key is "null", so picking those
    // gives one entry per walk, in order.
    std::vector<int> walked_lists() const {
        std::vector<int> out;
        for (const AdWalkRecord& r : walks)
            if (r.key == "null") out.push_back(r.list);
        return out;
    }
    // The ids asked for, in order. It stays empty unless record_events() was called first.
    std::vector<std::string> load_ids(const std::string& format) {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.network == "admob" && e.format == format && e.what == "load") out.push_back(e.detail);
        return out;
    }
    // The base class keeps each event as text without its detail, and the id is in the detail.
    // Call this before start_adapters(), or the loads made at the start are missed.
    void record_events() {
        sdk::ads::add_ad_listener([this](const sdk::ads::AdEvent& e) { events.push_back(e); });
    }
    std::vector<sdk::ads::AdEvent> events;
};

TEST_F(AdscallerTest, FourPausesWalkListsZeroOneTwoZero) {
    start_adapters();
    for (int i = 0; i < 4; ++i) admob().on_pause_AD();
    EXPECT_EQ(walked_lists(), (std::vector<int>{0, 1, 2, 0}));
    // The rotation has gone 0, 1, 2 and back to 0, so list 1 is next.
    EXPECT_EQ(admob().pausecount, 1);
}

TEST_F(AdscallerTest, EachMomentWalksItsListUnlessItsSwitchOrThePlatformSaysNo) {
    struct Case {
        void (Adscaller::*moment)();
        bool* suppressed;
        int list;
    };
    // Ties each moment to the switch that turns it off and the list it walks. The pause comes last
    // and walks list 0, as its rotation has not moved before.
    const Case cases[] = {{&Adscaller::on_levelselection, &AdIDs::checkFull_LevelMain, 0},
                          {&Adscaller::on_fail_sucess_commercial_AD, &AdIDs::checkFull_SuccessFail, 1},
                          {&Adscaller::on_exit_AD, &AdIDs::checkFull_Exit, 2},
                          {&Adscaller::on_pause_AD, &AdIDs::checkFull_Pause, 0}};
    start_adapters();
    for (const Case& c : cases) {
        walks.clear();
        (admob().*c.moment)();
        EXPECT_EQ(walked_lists(), std::vector<int>{c.list});
        walks.clear();
        *c.suppressed = true;
        (admob().*c.moment)();
        *c.suppressed = false;
        // The switch is off again here, so only the platform can stop this walk.
        engine::set_platform(engine::Platform::desktop);
        (admob().*c.moment)();
        engine::set_platform(engine::Platform::android);
        EXPECT_TRUE(walks.empty()) << c.list;
    }
    // The pause was called three times and only the first one walked, hence 1.
    EXPECT_EQ(admob().pausecount, 1) << "a suppressed pause does not advance the rotation";
}

TEST_F(AdscallerTest, CheckAbOffStopsBannerRectangleAndVideoButNotInterstitials) {
    // Set before the start, because the start itself already asks for ads.
    AdIDs::Check_AB = false;
    record_events();
    start_adapters();
    admob().request_admob_smartbanner();
    admob().request_admob_mediumrectangle();
    admob().RequestVideo();
    EXPECT_TRUE(load_ids("banner").empty());
    EXPECT_TRUE(load_ids("rectangle").empty());
    EXPECT_TRUE(load_ids("video").empty());
    // The single load of each kind comes from the start; the switch does not hold it back.
    EXPECT_EQ(load_ids("interstitial").size(), 1u);
    EXPECT_EQ(load_ids("rewardedinterstitial").size(), 1u);
}

TEST_F(AdscallerTest, ARectangleThatFailsThreeIdsGivesUpOnce) {
    // Every load now fails after half a second, so three ids are used up in 1.5 s, well within the
    // 3 s below.
    sdk::ads::set_default_outcome({false, 0.5});
    record_events();
    start_adapters();
    admob().request_admob_mediumrectangle();
    admob().request_admob_mediumrectangle();  // in flight: no second request
    game_seconds(3);
    EXPECT_EQ(load_ids("rectangle"), (std::vector<std::string>{"rec-1", "rec-2", "rec-3"}));
    // The message appears once for the whole chain, not once per id.
    EXPECT_EQ(logged("HandleFailedToReceivereccAd event received with message: "), 1);
    // The in-flight mark has to be cleared on giving up, or each later request would be ignored.
    EXPECT_FALSE(admob().checkingrecad);
    // Asked again, it starts from the third id until one loads.
    admob().request_admob_mediumrectangle();
    EXPECT_EQ(load_ids("rectangle").back(), "rec-3");
}

TEST_F(AdscallerTest, ALoadedRectangleWaitsHiddenAndIsShownOnlyOnAndroid) {
    start_adapters();
    admob().request_admob_mediumrectangle();
    game_seconds(1.5);
    ASSERT_TRUE(admob().checkisrectangle);
    // Loading alone must not put the rectangle on screen.
    EXPECT_FALSE(Adscaller::bannerRec->is_visible());
    admob().show_admob_mediumrectangle();
    EXPECT_TRUE(Adscaller::bannerRec->is_visible());
    // Hidden first, so that the show on desktop has something to change if it wrongly works.
    admob().hide_admob_mediumrectangle();
    engine::set_platform(engine::Platform::desktop);
    admob().show_admob_mediumrectangle();
    EXPECT_FALSE(Adscaller::bannerRec->is_visible());
}

// Counting the interstitial on screen as loaded would stop the next walk at "admob" with
// nothing to show and no fall-back.
TEST_F(AdscallerTest, AnInterstitialOnScreenIsNotCountedAsLoaded) {
    start_adapters();
    game_seconds(1.5);
    ASSERT_TRUE(admob().checkisinterstitial);
    // AdMob comes first with a second network behind it, so a walk that passes AdMob leaves a
    // trace.
    order(0, "admob,irns");
    admob().on_levelselection();
    EXPECT_EQ(walks.back().answer, "shown");
    frames(1);  // the opening starts the next load
    walks.clear();
    admob().on_levelselection();
    // The first record is AdMob's refusal and the last is the end of the list, so the walk went on
    // past it.
    EXPECT_EQ(walks.front().answer, "not ready");
    EXPECT_EQ(walks.back().key, "null");
    ASSERT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::close));
    frames(1);
    EXPECT_EQ(logged("HandleInterstitialOpened admob event received"), 1);
    EXPECT_EQ(logged("HandleInterstitialClosed admob event received"), 1);
    game_seconds(1.5);
    // The load begun when the ad opened has arrived, so the adapter is ready again without another
    // request.
    EXPECT_TRUE(admob().checkisinterstitial);
}

TEST_F(AdscallerTest, ASpentVideoIsRequestedAgainByTheNextWalk) {
    record_events();
    start_adapters();
    // List 3 is the one that show_AD_Video() walks.
    order(3, "admob");
    MainAdsManagerController::instance->show_AD_Video();  // nothing loaded: asks for one
    game_seconds(1.5);
    ASSERT_TRUE(admob().checkisvideo);
    int rewards = 0;
    MainAdsManagerController::videocomplete.add([&](void*, void*) { ++rewards; });
    MainAdsManagerController::instance->show_AD_Video();
    // The flag falls as soon as the video is shown, not when it ends, so one video cannot be shown
    // twice.
    EXPECT_FALSE(admob().checkisvideo);
    frames(1);
    // Ending with finish is what earns the reward counted below.
    ASSERT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish));
    frames(1);
    EXPECT_EQ(rewards, 1);
    MainAdsManagerController::instance->show_AD_Video();
    // One load came from the first walk and one from the walk just made. The video ending did not
    // ask for a new one.
    EXPECT_EQ(load_ids("video").size(), 2u);
}

TEST_F(AdscallerTest, RewardedInterstitialRewardsAndLoadsTheNext) {
    record_events();
    start_adapters();
    game_seconds(1.5);
    ASSERT_TRUE(admob().checkisRewardinterstitial);
    // The list names this format by its own key, apart from the plain interstitial's "admob".
    order(0, "adbrwinster");
    int rewards = 0;
    MainAdsManagerController::videocomplete.add([&](void*, void*) { ++rewards; });
    admob().on_levelselection();
    EXPECT_FALSE(admob().checkisRewardinterstitial);
    frames(1);
    ASSERT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish));
    frames(1);
    // It rewards through the same event as the video, so a listener need not know which format was
    // shown.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(logged("present reward admobintreward"), 1);
    // The first load was made at the start and the second follows the showing, with no further
    // walk, unlike the video.
    EXPECT_EQ(load_ids("rewardedinterstitial").size(), 2u);
}

TEST_F(AdscallerTest, AnEmptyFbBannerIdReachesTheAdmobBannerAfterTwoReEntries) {
    // Overrides the id from set-up before the start, when the banner slot is asked for.
    AdIDs::FB_BannerId.clear();
    record_events();
    start_adapters();  // on Android the start asks for the banner slot
    FB_BannerEventHandler& fb = *FB_BannerEventHandler::instance;
    // Both flags are set because each re-entry with an empty id marks one of them; after the
    // second, the request goes on to AdMob.
    EXPECT_TRUE(fb.firstIDcheck);
    EXPECT_TRUE(fb.secondIDcheck);
    // No request may go out to the first network with an empty id.
    for (const auto& e : events) EXPECT_FALSE(e.network == "fb" && e.format == "banner");
    EXPECT_EQ(load_ids("banner"), std::vector<std::string>{"ban-1"});
    game_seconds(1.5);
    EXPECT_TRUE(admob().checkisbanner);
    EXPECT_TRUE(Adscaller::bannerView->is_visible());
    EXPECT_EQ(logged("HandleAdLoaded event received."), 1);
    EXPECT_EQ(logged("HandleAdOpened event received"), 1);
    // A later request only shows the loaded banner again.
    admob().request_admob_smartbanner();
    EXPECT_EQ(load_ids("banner").size(), 1u);
}

TEST_F(AdscallerTest, StoreLinks) {
    start_adapters();
    // Goes into the search link as it stands, with its space unescaped.
    AdIDs::Account_Name = "Rescuebot Studio";
    admob().moreapps_Link();
    admob().rateus_Link();
    ASSERT_EQ(engine::opened_urls().size(), 2u);
    EXPECT_EQ(engine::opened_urls()[0], "market://search?q=pub:Rescuebot Studio");
    // Checks the start of the link only; the app id after it is left open.
    EXPECT_EQ(engine::opened_urls()[1].rfind("market://details?id=", 0), 0u);
}

}  // namespace
