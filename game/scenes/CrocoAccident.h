// The crocodile of the accident scene: the car's hit plays its slow death.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"

class CrocoAccident : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;

    // Bound: the car reaches it.
    void Hit();

    void start() override;
};
