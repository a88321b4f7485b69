// On each stunt car: the robot figure that rises out of the car and performs at a hero-stunt
// trigger, the checkpoints that move the respawn point, the zones that switch the extra grip
// off and on for the jumps, and the car's drag.
#pragma once

#include "engine/core/component.h"

class HeroStunt : public engine::Component {
public:
    engine::Ref<engine::Object> hero;
    engine::Ref<engine::Object> startPos;
    engine::Ref<engine::Object> targetPos;
    bool up = false;
    bool down = false;
    // A scene setting: the car slows to a stop instead of rolling freely.
    bool brake = false;

    void on_trigger_enter(engine::Collider& other) override;
    void update() override;

private:
    engine::Routine Perform();
};
