// A capsule: people and animals.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    double radius = 0.5;
    double height = 2;  // end to end, caps included
    int direction = 1;  // axis: 0 x, 1 y, 2 z

    ColliderShape shape() const override;
};

}  // namespace engine
