// The dog of the dog-attack scene: it runs its route, speeds up, jumps at the walker and
// holds on for a moment before running on.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/nav_move.h"

class DogThings : public engine::Component {
public:
    engine::Ref<engine::NavMove> sm;
    engine::Ref<engine::Animation> anim;

    // Bound on its route.
    void IncreaseSpeed();
    void Attack();
    void Jump();
    void PauseIt();
    void ResumeIt();

    void start() override;
    void on_disable() override;
};
