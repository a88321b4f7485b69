// A rocket that vanishes where it hits, leaving its carried effect behind.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"

class RocketCollision : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;

    void start() override;
    void on_collision_enter(engine::Collision&) override;
};
