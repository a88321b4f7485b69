// The man of the falling-man scene: he slips from the ledge, bleeds, and the instruction
// panel follows while his scene is on.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class ManThings : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    // Bound: his walk reaches the edge.
    void Fall();
    void OnPanel();

    void start() override;
    void on_disable() override;
};
