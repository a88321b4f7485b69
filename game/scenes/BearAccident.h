// The bear of the accident scene: it walks its road until the car hits it.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"

class BearAccident : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;

    // Bound: the car reaches it.
    void Hit();

    void start() override;
};
