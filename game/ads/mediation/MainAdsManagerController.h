// The ad mediation manager: walks the order lists at interstitial and rewarded-video moments and owns the reward event.
// Created once per process from the "AdsCaller" template; registers itself as the single
// instance and survives scene loads.
#pragma once

#include "engine/core/component.h"

class MainAdsManagerController : public engine::Component {
public:
    static inline engine::Ref<MainAdsManagerController> instance;

    void awake() override;
};
