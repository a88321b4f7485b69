// The pause, success and fail panels' hook: opening the panel is the success-or-fail moment, or with isInterstitial off the pause moment.
#pragma once

#include "engine/core/component.h"

class onenablefailsuccess : public engine::Component {
public:
    bool isInterstitial = false;

    void on_enable() override;
};
