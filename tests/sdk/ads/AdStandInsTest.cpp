// The ad SDK stand-ins: callbacks arrive once, in a later frame and never inside the call;
// the plan decides fill and timing; disposed ads and ads of destroyed owners stay silent;
// the ad on screen ends as the runner or a test says.
#include <gtest/gtest.h>

#include "content/register.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "sdk/ads/ad_plan.h"
#include "sdk/ads/admob/admob.h"
#include "sdk/ads/fb/fb.h"
#include "sdk/ads/unityad/unityad.h"
#include "support/content_world.h"

namespace {

class AdStandIns : public testing_support::ContentWorldTest {
protected:
    // Plans are made through free functions and could outlive the test, so process state is reset
    // after each one.
    void TearDown() override { content::reset_process_state(); }

    // Steps frames for that much real time (frames are 1/60 s).
    void real_seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace

TEST_F(AdStandIns, ALoadAnswersOnceInALaterFrameAfterThePlannedDelay) {
    // An outcome is whether the ad fills, then the delay in seconds before the answer.
    sdk::ads::plan("admob", "interstitial", {true, 0.5});
    auto ad = sdk::admob::InterstitialAd::create("unit");
    int loaded = 0, failed = 0;
    ad->on_ad_loaded = [&] { ++loaded; };
    ad->on_ad_failed_to_load = [&](const std::string&) { ++failed; };
    ad->load_ad({});
    EXPECT_EQ(loaded, 0) << "never from inside the call";
    // 0.4 s is 24 frames, short of the planned 30; the 12 frames of the next wait bring it to 36,
    // past the answer.
    real_seconds(0.4);
    EXPECT_EQ(loaded, 0);
    real_seconds(0.2);
    EXPECT_EQ(loaded, 1);
    // A long further wait shows that the answer does not repeat.
    real_seconds(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(ad->is_loaded());
}

TEST_F(AdStandIns, PlannedOutcomesAreUsedInOrderThenTheDefault) {
    sdk::ads::plan("fb", "interstitial", {false, 0});
    sdk::ads::plan("fb", "interstitial", {true, 0});
    sdk::ads::set_default_outcome({false, 0});
    std::vector<std::string> results;
    auto ad = sdk::fb::InterstitialAd::create("p");
    ad->InterstitialAdDidLoad = [&] { results.push_back("load"); };
    ad->InterstitialAdDidFailWithError = [&](const std::string& e) { results.push_back(e); };
    // The first load takes the planned no-fill, the second the planned fill; the third finds no
    // plan left and takes the default. With no delay, one frame is enough for each answer.
    for (int i = 0; i < 3; ++i) {
        ad->load();
        frames(1);
    }
    EXPECT_EQ(results, (std::vector<std::string>{"No fill", "load", "No fill"}));
}

TEST_F(AdStandIns, DisposedOrReloadedAdsAndAdsOfDestroyedOwnersStaySilent) {
    // All the ads below share this counter, so any answer from a silenced one would push the total
    // past 1.
    int calls = 0;
    auto disposed = sdk::fb::InterstitialAd::create("a");
    disposed->InterstitialAdDidLoad = [&] { ++calls; };
    disposed->load();
    disposed->dispose();

    engine::Object* owner = engine::create_object("Owner");
    auto owned = sdk::fb::AdView::create("b", sdk::fb::AdSize::BANNER_HEIGHT_50);
    // Ties the ad to the object's life. The test still holds the ad after the owner is destroyed,
    // so it is the owner's end that silences it.
    owned->register_for(*owner);
    owned->AdViewDidLoad = [&] { ++calls; };
    owned->load();
    engine::destroy(owner);

    auto reloaded = sdk::admob::BannerView::create("c", sdk::admob::AdSize::Banner,
                                                   sdk::admob::AdPosition::Top);
    reloaded->on_ad_loaded = [&] { ++calls; };
    reloaded->load_ad({});
    // Replaces the load still pending from the line above; if both answered, the total would be 2.
    reloaded->load_ad({});

    auto dropped = sdk::admob::RewardedAd::create("d");
    dropped->on_ad_loaded = [&] { ++calls; };
    dropped->load_ad({});
    // Lets go of the ad with its load still pending; the load must not call back afterwards.
    dropped.reset();

    real_seconds(2);
    EXPECT_EQ(calls, 1) << "only the second load of the banner answers";
    EXPECT_TRUE(reloaded->is_visible());
}

TEST_F(AdStandIns, AFullScreenAdOpensThenEndsAsTold) {
    sdk::ads::plan("admob", "video", {true, 0});
    auto video = sdk::admob::RewardedAd::create("v");
    std::vector<std::string> seen;
    video->on_ad_opening = [&] { seen.push_back("opening"); };
    video->on_user_earned_reward = [&] { seen.push_back("reward"); };
    video->on_ad_closed = [&] { seen.push_back("closed"); };
    video->load_ad({});
    frames(1);
    video->show();
    // show only starts the ad; even the opening callback waits for the next frame.
    EXPECT_TRUE(seen.empty());
    frames(1);
    EXPECT_TRUE(sdk::ads::ad_on_screen());
    EXPECT_FALSE(video->is_loaded()) << "spent by the show";
    // Finish earns the reward, which is reported before the close.
    EXPECT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish));
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opening", "reward", "closed"}));
    // The ad has already ended, so there is nothing to end and the call says so.
    EXPECT_FALSE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::close));
}

TEST_F(AdStandIns, AudienceNetworkRewardedVideoReportsValidationAndCompletionOnFinish) {
    auto video = sdk::fb::RewardedVideoAd::create("v");
    std::vector<std::string> seen;
    video->RewardedVideoAdDidSucceed = [&] { seen.push_back("succeed"); };
    video->RewardedVideoAdComplete = [&] { seen.push_back("complete"); };
    video->RewardedVideoAdDidClose = [&] { seen.push_back("close"); };
    video->load();
    // Nothing is planned here, so the default outcome applies; 1.1 s is long enough for its
    // answer.
    real_seconds(1.1);
    ASSERT_TRUE(video->show());
    frames(1);
    // A skipped video reports its close and nothing else: no validation, no completion.
    sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::skip);
    frames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"close"});
    video->load();
    real_seconds(1.1);
    video->show();
    frames(1);
    sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish);
    frames(1);
    // The list is not cleared between the shows, so its first close belongs to the skipped one.
    EXPECT_EQ(seen, (std::vector<std::string>{"close", "succeed", "complete", "close"}));
}

TEST_F(AdStandIns, OneFullScreenAdAtATime) {
    auto a = sdk::admob::InterstitialAd::create("a");
    auto b = sdk::fb::InterstitialAd::create("b");
    a->load_ad({});
    b->load();
    real_seconds(1.1);
    a->show();
    // The screen is shared across networks: b is loaded, yet its show is refused at once because a
    // has taken the screen.
    EXPECT_FALSE(b->show());
}

TEST_F(AdStandIns, RewardedInterstitialHandsTheAdOverOrTheError) {
    sdk::ads::plan("admob", "rewardedinterstitial", {false, 0});
    std::string error;
    std::shared_ptr<sdk::admob::RewardedInterstitialAd> ad;
    auto completion = [&](std::shared_ptr<sdk::admob::RewardedInterstitialAd> a,
                          const std::string& e) {
        ad = a;
        error = e;
    };
    // There is no ad object to set callbacks on before the load, so the completion brings either
    // an ad or a null pointer with the error text.
    sdk::admob::RewardedInterstitialAd::load("ri", {}, completion);
    frames(1);
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(error, "No fill");
    // The one planned no-fill is used up, so this load gets the default outcome and needs the
    // longer wait.
    sdk::admob::RewardedInterstitialAd::load("ri", {}, completion);
    real_seconds(1.1);
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    ad->show([&] { ++rewards; });
    frames(1);
    sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish);
    frames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdStandIns, VideoNetworkPlacementsBecomeReadyByThemselvesAndReloadAfterAShow) {
    EXPECT_FALSE(sdk::unityad::is_ready("video"));
    sdk::ads::plan("unityad", "video", {true, 0.5});
    sdk::ads::plan("unityad", "rewardedVideo", {false, 0.5});
    sdk::ads::plan("unityad", "rewardedVideo", {true, 0.5});
    sdk::unityad::initialize("1234567", true);
    // At 0.6 s both first answers are in: video filled, rewardedVideo did not. The retry takes the
    // second plan and another 0.5 s, so it is ready before the check at 1.2 s.
    real_seconds(0.6);
    EXPECT_TRUE(sdk::unityad::is_ready("video"));
    EXPECT_FALSE(sdk::unityad::is_ready("rewardedVideo"));
    real_seconds(0.6);
    EXPECT_TRUE(sdk::unityad::is_ready("rewardedVideo")) << "tried again after the no-fill";

    std::vector<sdk::unityad::ShowResult> results;
    auto record = [&](sdk::unityad::ShowResult r) { results.push_back(r); };
    sdk::unityad::show("rewardedVideo", record);
    // The show spends the placement at once, before the ad has ended.
    EXPECT_FALSE(sdk::unityad::is_ready("rewardedVideo"));
    frames(1);
    sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish);
    frames(1);
    // Showing a placement that is not ready still answers the callback, with Failed, so the caller
    // is not left waiting.
    sdk::unityad::show("rewardedVideo", record);  // not ready yet
    frames(1);
    EXPECT_EQ(results, (std::vector<sdk::unityad::ShowResult>{sdk::unityad::ShowResult::Finished,
                                                              sdk::unityad::ShowResult::Failed}));
    // No load is asked for: the placement fills again by itself, now with the default outcome.
    real_seconds(1.1);
    EXPECT_TRUE(sdk::unityad::is_ready("rewardedVideo"));
}

TEST_F(AdStandIns, PlansNameKnownNetworksAndFormatsOnly) {
    EXPECT_THROW(sdk::ads::plan("applovin", "video", {}), std::invalid_argument);
    EXPECT_THROW(sdk::ads::plan("admob", "native", {}), std::invalid_argument);
    // Network and format are both known here, so the throw comes from the negative delay; a delay
    // of 0 passes below.
    EXPECT_THROW(sdk::ads::plan("fb", "banner", {true, -1}), std::invalid_argument);
    EXPECT_NO_THROW(sdk::ads::plan("unityad", "rewardedVideo", {true, 0}));
}
