// The level list's hook: opening it is a menu interstitial moment when isInterstitial is set.
#pragma once

#include "engine/core/component.h"

class onenableLSelection : public engine::Component {
public:
    bool isInterstitial = false;

    void on_enable() override;
};
