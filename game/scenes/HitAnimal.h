// A road spot where a driven car knocks an animal down.
#pragma once

#include "engine/core/component.h"

class HitAnimal : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override;
};
