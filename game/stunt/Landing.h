// On the diving robot: touching the "Destiny" trigger ends the fall, and the level starts.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
}

class Landing : public engine::Component {
public:
    engine::Ref<engine::Animator> heroAnim;

    void on_trigger_enter(engine::Collider& other) override;
};
