// Puts a character's hands on two handles (a stretcher, a steering wheel) in the animator's
// IK pass while `ikActive`.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class IKHandler : public engine::Component {
public:
    bool ikActive = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> rightHand, leftHand;

    void on_animator_ik(int layer) override;
};
