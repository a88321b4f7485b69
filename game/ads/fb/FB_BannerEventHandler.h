// The Audience Network banner of the game's banner slot.
// Created once per process from the "AdsCaller" template; registers itself as the single
// instance and survives scene loads.
#pragma once

#include "engine/core/component.h"

class FB_BannerEventHandler : public engine::Component {
public:
    static inline engine::Ref<FB_BannerEventHandler> instance;

    void awake() override;
};
