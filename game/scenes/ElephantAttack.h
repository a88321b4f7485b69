// The elephant of the elephant-attack scene: it walks its path and charges the jeep.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/spline_move.h"

class ElephantAttack : public engine::Component {
public:
    engine::Ref<engine::SplineMove> sm;
    engine::Ref<engine::Animation> anim;

    // Bound: the jeep comes close.
    void Attack();
    void PlayRun();

    void start() override;
    void on_disable() override;
};
