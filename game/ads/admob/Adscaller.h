// The AdMob adapter and owner of the game's ad moments and banner slot.
// Created once per process from the "AdsCaller" template; registers itself as the single
// instance and survives scene loads.
#pragma once

#include "engine/core/component.h"

class Adscaller : public engine::Component {
public:
    static inline engine::Ref<Adscaller> instance;

    void awake() override;
};
