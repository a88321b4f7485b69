// A sphere: pick-ups, projectiles, round trigger zones.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    // Scaled by the largest axis of the object's scale.
    double radius() const { return radius_; }
    void set_radius(double radius);

    ColliderShape shape() const override;

private:
    double radius_ = 0.5;
};

}  // namespace engine
