/*
 * Describes the sphere to the physics side as a ColliderShape, and calls changed() once a new
 * radius is stored.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::set_radius(double radius) {
    radius_ = radius;
    changed();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::sphere;
    s.radius = radius_;
    return s;
}

}  // namespace engine
