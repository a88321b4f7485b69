// A steady drift through the world (clouds, a missile in flight).
#pragma once

#include "engine/core/component.h"

class Movement : public engine::Component {
public:
    engine::Vec3 movementVector{0}; // units per second

    void update() override;
};
