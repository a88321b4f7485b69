// The Audience Network adapter for interstitials and rewarded videos.
// Created once per process from the "AdsCaller" template; registers itself as the single
// instance and survives scene loads.
#pragma once

#include "engine/core/component.h"

class FBEventHandler : public engine::Component {
public:
    static inline engine::Ref<FBEventHandler> instance;

    void awake() override;
};
