#include "game/ads/hooks/RewardedVideoCaller.h"

#include <string>

#include "engine/core/log.h"
#include "game/ads/mediation/MainAdsManagerController.h"

void RewardedVideoCaller::showvideo() {
    MainAdsManagerController::removeall_rewardevent();
    // The listener may outlive this screen (a walk with nothing ready leaves it subscribed):
    // a reward after the screen is gone then credits nothing instead of touching freed memory.
    MainAdsManagerController::videocomplete.add(
        [self = engine::ref_of(this)](void* sender, void* args) {
            if (RewardedVideoCaller* caller = self.get()) caller->increasetext(sender, args);
        });
    try {
        MainAdsManagerController::instance->show_AD_Video();
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

void RewardedVideoCaller::increasetext(void*, void*) {
    rewardamount += 500;
    Rewardtext->text = std::to_string(rewardamount);
    MainAdsManagerController::removeall_rewardevent();
}
