// The video network adapter: readiness before the caches fill, Android-only start with the
// build's test mode, and which show results reward.
#include <gtest/gtest.h>

#include "game/ads/AdsTestSupport.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/ads/unityad/UnityAdsEventHandler.h"
#include "game/shared/AdIDs.h"
#include "sdk/ads/unityad/unityad.h"

namespace {

// Drives the video adapter through start-up and through shows requested from the ads manager. One
// test starts it on desktop and then, after a process reset, on Android; the other ends each ad on
// screen itself and counts the reward events. Ads become available only after some game time, so
// the tests advance the clock before they expect or show one.
class UnityAdsEventHandlerTest : public ads_test::AdsWorldTest {};

TEST_F(UnityAdsEventHandlerTest, NotReadyUntilTheSdkHasFilledAndNeverOffAndroid) {
    engine::set_platform(engine::Platform::desktop);
    start_adapters();
    game_seconds(2);
    EXPECT_FALSE(sdk::unityad::is_initialized());
    EXPECT_FALSE(UnityAdsEventHandler::instance->is_VideoAD_Available());
    content::reset_process_state();
    engine::set_platform(engine::Platform::android);
    AdIDs::UnityId = "7654321";
    std::string detail;
    // The listener is added before the second start because the initialize event has to arrive
    // during start_adapters itself, with no frame run in between.
    sdk::ads::add_ad_listener([&](const sdk::ads::AdEvent& e) {
        if (e.what == "initialize") detail = e.detail;
    });
    start_adapters();
    EXPECT_EQ(detail, "7654321 (test mode)");
    // No game time has passed since the start, so the SDK has its id but no ad to show yet; 1.5
    // seconds later both kinds are available.
    EXPECT_FALSE(UnityAdsEventHandler::instance->is_interestitialAD_Available());
    game_seconds(1.5);
    EXPECT_TRUE(UnityAdsEventHandler::instance->is_interestitialAD_Available());
    EXPECT_TRUE(UnityAdsEventHandler::instance->is_VideoAD_Available());
}

TEST_F(UnityAdsEventHandlerTest, OnlyAFinishedVideoRewards) {
    const std::pair<sdk::ads::AdEnd, const char*> cases[] = {
        {sdk::ads::AdEnd::skip, "Ad VideoSkipped"}, {sdk::ads::AdEnd::finish, "Ad VideoFinished"}};
    start_adapters();
    order(3, "unityad");
    int rewards = 0;
    MainAdsManagerController::videocomplete.add([&](void*, void*) { ++rewards; });
    // The counter runs across both passes: the skipped video leaves it at 0 and the finished one
    // raises it to 1. The wait at the top gives the next ad time to become available.
    for (auto [end, line] : cases) {
        game_seconds(1.5);
        MainAdsManagerController::instance->show_AD_Video();
        frames(1);
        ASSERT_TRUE(sdk::ads::end_ad_on_screen(end));
        frames(2);
        EXPECT_EQ(logged(line), 1);
    }
    EXPECT_EQ(rewards, 1);
    order(0, "unityad");
    game_seconds(1.5);
    MainAdsManagerController::instance->show_AD_Inster_NOW(0);
    frames(1);
    ASSERT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::close));
    frames(2);
    EXPECT_EQ(logged("Ad unityInterstSkipped"), 1);
    // Closing an interstitial must leave the count where the video loop left it.
    EXPECT_EQ(rewards, 1);
}

}  // namespace
