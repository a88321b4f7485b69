// The exit prompt's hook: opening it is the exit interstitial moment when isInterstitial is set.
#pragma once

#include "engine/core/component.h"

class onenableexit : public engine::Component {
public:
    bool isInterstitial = false;

    void on_enable() override;
};
