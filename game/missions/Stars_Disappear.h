// A star pick-up: the robot touching it shows the stars effect and the pick-up goes.
#pragma once

#include "engine/core/component.h"

class Stars_Disappear : public engine::Component {
public:
    engine::Ref<engine::Object> stars;

    void on_trigger_enter(engine::Collider& other) override;

private:
    void Vanish();
};
