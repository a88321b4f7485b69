// The Audience Network adapter for interstitials (three placement ids with fall-back) and
// rewarded videos (one id), for the mediation walks. Created once per process from the
// "AdsCaller" template; survives scene loads.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "sdk/ads/fb/fb.h"

class FBEventHandler : public engine::Component {
public:
    static inline engine::Instance<FBEventHandler> instance;

    std::shared_ptr<sdk::fb::InterstitialAd> interstitialAd;
    std::shared_ptr<sdk::fb::RewardedVideoAd> rewardedVideoAd;
    bool is_Available_Interest = false;
    bool is_Available_RewardVideo = false;
    bool firstIDcheck = false;
    bool secondIDcheck = false;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedVideo();
    void ShowRewardedVideo();

private:
    // The network reports a watched video twice (server validation, then completion); the
    // player earns one reward per show.
    bool reward_given_ = false;
    void reward_once();
};
