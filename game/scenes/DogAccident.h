// The dog of the accident scene: hit, it lies still, and the camera riding on it is left
// behind where it was.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class DogAccident : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    // Bound: the car reaches it.
    void Hit();

    void start() override;
};
