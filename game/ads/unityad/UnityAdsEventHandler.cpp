/*
 * Connects the ad SDK to the game: awake publishes this object as the shared instance, start
 * initialises the SDK on Android, and the show methods play a placement once it reports ready. The
 * outcome arrives in a callback, which logs it and, for a finished rewarded video, grants the
 * reward.
 */
#include "game/ads/unityad/UnityAdsEventHandler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"
#include "sdk/ads/unityad/unityad.h"

void UnityAdsEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}

void UnityAdsEventHandler::start() {
    if (engine::platform() != engine::Platform::android) return;
    // A standard exception from the SDK is logged and stops here, so a failed initialisation does
    // not reach the caller of start().
    try {
        if (sdk::unityad::is_supported() && !sdk::unityad::is_initialized())
            sdk::unityad::initialize(AdIDs::UnityId, BuildSettings::get().unityad_test_mode);
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

void UnityAdsEventHandler::on_destroy() {
    // The comparison keeps a destroyed duplicate from clearing an instance that another object has
    // since claimed.
    if (instance == this) instance = nullptr;
}

bool UnityAdsEventHandler::is_interestitialAD_Available() { return sdk::unityad::is_ready("video"); }

bool UnityAdsEventHandler::is_VideoAD_Available() { return sdk::unityad::is_ready("rewardedVideo"); }

void UnityAdsEventHandler::show_Interst_Ad() {
    // When no ad is ready the call returns silently and no callback follows.
    if (!is_interestitialAD_Available()) return;
    sdk::unityad::show("video", [](sdk::unityad::ShowResult result) {
        switch (result) {
            case sdk::unityad::ShowResult::Failed: engine::debug_log("Ad unityInterstFailed"); break;
            case sdk::unityad::ShowResult::Skipped: engine::debug_log("Ad unityInterstSkipped"); break;
            case sdk::unityad::ShowResult::Finished: engine::debug_log("Ad unityInterstFinished"); break;
        }
    });
}

void UnityAdsEventHandler::show_RewardVideo_Ad() {
    if (!is_VideoAD_Available()) return;
    sdk::unityad::show("rewardedVideo", [](sdk::unityad::ShowResult result) {
        switch (result) {
            case sdk::unityad::ShowResult::Failed: engine::debug_log("Ad VideoFailed"); break;
            case sdk::unityad::ShowResult::Skipped: engine::debug_log("Ad VideoSkipped"); break;
            case sdk::unityad::ShowResult::Finished:
                engine::debug_log("Ad VideoFinished");
                // The reward hangs on this case alone; a skipped or failed video is only logged.
                MainAdsManagerController::give_Reward();
                break;
        }
    });
}
