// On each stunt car: falling into water loses the level half a second later.
#pragma once

#include "engine/core/component.h"

class FailCheck : public engine::Component {
public:
    static constexpr double WaterDelay = 0.5;

    void on_trigger_enter(engine::Collider& other) override;

private:
    bool failed_ = false;
};
