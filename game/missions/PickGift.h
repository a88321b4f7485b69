// A pick-up on the road (a heart or coins): touched by the ambulance or the robot it plays its
// sound, shows its effect for a second and goes. It adds nothing to any balance.
#pragma once

#include "engine/core/component.h"

class PickGift : public engine::Component {
public:
    engine::Ref<engine::Object> cubesound;
    engine::Ref<engine::Object> coins;
    engine::Ref<engine::Object> heart;

    void on_trigger_enter(engine::Collider& other) override;

private:
    void Collect(engine::Object& effect);
    void WrapUp();
};
