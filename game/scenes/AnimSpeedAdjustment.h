// Sets one clip's speed on its object's animation when the object starts.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"

#include <string>

class AnimSpeedAdjustment : public engine::Component {
public:
    std::string animName;
    double animSpeed = 1;
    engine::Ref<engine::Animation> anim;

    void start() override;
};
