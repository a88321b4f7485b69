/*
 * Keeps an interstitial and a rewarded video loaded ahead of their showing. start loads the
 * interstitial on Android when ads are on; the first video load has to be asked for by a caller.
 * The network's callbacks set the two availability flags, which the Show methods test before
 * showing anything. Closing an ad disposes of it and loads the next one, so each kind refills
 * itself after a show.
 */
#include "game/ads/fb/FBEventHandler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"

void FBEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}

void FBEventHandler::start() {
    // Cleared before the early returns, so both ads count as unavailable even when nothing gets
    // loaded.
    is_Available_Interest = false;
    is_Available_RewardVideo = false;
    if (AdIDs::is_AdsOff) return;
    if (engine::platform() != engine::Platform::android) return;
    try {
        LoadInterstitial();
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

void FBEventHandler::on_destroy() {
    if (interstitialAd) interstitialAd->dispose();
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    engine::debug_log("InterstitialAdTest was destroyed!");
    // A later awake may have made another object the instance; that one then stays registered.
    if (instance == this) instance = nullptr;
}

void FBEventHandler::LoadInterstitial() {
    if (interstitialAd) interstitialAd->dispose();
    const std::string& id = !firstIDcheck    ? AdIDs::FB_InterId
                            : !secondIDcheck ? AdIDs::FB_2InterId
                                             : AdIDs::FB_3InterId;
    interstitialAd = sdk::fb::InterstitialAd::create(id);
    interstitialAd->register_for(object());
    interstitialAd->InterstitialAdDidLoad = [this] {
        engine::debug_log("Interstitial ad fb loaded.");
        is_Available_Interest = true;
        firstIDcheck = secondIDcheck = false;
    };
    interstitialAd->InterstitialAdDidFailWithError = [this](const std::string& error) {
        engine::debug_log("Interstitial ad fb failed to load with error: " + error);
        is_Available_Interest = false;
        // If the first id fails, firstIDcheck is set and the second id loads; if that fails,
        // secondIDcheck is set and the third loads. A failure of the third starts no further load,
        // and the flags stay set until a load succeeds.
        if (!firstIDcheck) {
            firstIDcheck = true;
            LoadInterstitial();
        } else if (!secondIDcheck) {
            secondIDcheck = true;
            LoadInterstitial();
        }
    };
    interstitialAd->InterstitialAdWillLogImpression = [] {
        engine::debug_log("Interstitial ad fb logged impression.");
    };
    interstitialAd->InterstitialAdDidClick = [] { engine::debug_log("Interstitial ad fb clicked."); };
    interstitialAd->InterstitialAdDidClose = [this] {
        engine::debug_log("Interstitial ad did close.");
        interstitialAd->dispose();
        LoadInterstitial();
    };
    interstitialAd->load();
}

void FBEventHandler::ShowInterstitial() {
    if (!is_Available_Interest) return;
    interstitialAd->show();
    // A second call does nothing until another interstitial has loaded.
    is_Available_Interest = false;
}

// Both the validation and the completion callback come here: the first sets reward_given_, the
// second returns at the test. The flag is set before give_Reward, so a call made while the reward
// is being handed out cannot pay twice.
void FBEventHandler::reward_once() {
    if (reward_given_) return;
    reward_given_ = true;
    MainAdsManagerController::give_Reward();
}

void FBEventHandler::LoadRewardedVideo() {
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    rewardedVideoAd = sdk::fb::RewardedVideoAd::create(AdIDs::FB_VideoId);
    rewardedVideoAd->register_for(object());
    rewardedVideoAd->RewardedVideoAdDidLoad = [this] {
        engine::debug_log("RewardedVideo ad loaded.");
        is_Available_RewardVideo = true;
    };
    rewardedVideoAd->RewardedVideoAdDidFailWithError = [this](const std::string& error) {
        engine::debug_log("RewardedVideo ad failed to load with error: " + error);
        // No other id is tried: the video stays unavailable until LoadRewardedVideo is called
        // again and succeeds.
        is_Available_RewardVideo = false;
    };
    rewardedVideoAd->RewardedVideoAdWillLogImpression = [] {
        engine::debug_log("RewardedVideo ad logged impression.");
    };
    rewardedVideoAd->RewardedVideoAdDidClick = [] { engine::debug_log("RewardedVideo ad clicked."); };
    rewardedVideoAd->RewardedVideoAdDidSucceed = [this] {
        engine::debug_log("Rewarded video ad validated by server");
        reward_once();
    };
    rewardedVideoAd->RewardedVideoAdComplete = [this] {
        engine::debug_log("Rewarded video ad Completed by server");
        reward_once();
    };
    rewardedVideoAd->RewardedVideoAdDidClose = [this] {
        engine::debug_log("Rewarded video ad did close.");
        rewardedVideoAd->dispose();
        is_Available_RewardVideo = false;
        LoadRewardedVideo();
    };
    rewardedVideoAd->load();
}

void FBEventHandler::ShowRewardedVideo() {
    if (!is_Available_RewardVideo) return;
    // Allows one reward for the show that follows; without this, every video after the first
    // rewarded one would pay nothing.
    reward_given_ = false;
    rewardedVideoAd->show();
}
