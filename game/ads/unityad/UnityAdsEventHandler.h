// The video network adapter (order-list key "unityad"): placement "video" serves as an
// interstitial, "rewardedVideo" as a rewarded video. The SDK loads both by itself once
// initialised; the adapter asks for readiness, shows, and reports a finished video.
// Created once per process from the "AdsCaller" template; survives scene loads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

class UnityAdsEventHandler : public engine::Component {
public:
    static inline engine::Instance<UnityAdsEventHandler> instance;

    void awake() override;
    void start() override;
    void on_destroy() override;

    bool is_interestitialAD_Available();
    void show_Interst_Ad();
    bool is_VideoAD_Available();
    void show_RewardVideo_Ad();
};
