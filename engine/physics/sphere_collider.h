// A sphere: pick-ups, projectiles, round trigger zones.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    double radius = 0.5;  // scaled by the largest axis of the object's scale

    ColliderShape shape() const override;
};

}  // namespace engine
