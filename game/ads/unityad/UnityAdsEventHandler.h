// The adapter of the video network "unityad".
// Created once per process from the "AdsCaller" template; registers itself as the single
// instance and survives scene loads.
#pragma once

#include "engine/core/component.h"

class UnityAdsEventHandler : public engine::Component {
public:
    static inline engine::Ref<UnityAdsEventHandler> instance;

    void awake() override;
};
