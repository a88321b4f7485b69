/*
 * Holds a capsule's radius, height and axis and packs them into a ColliderShape on request. Each
 * setter stores its value first, then reports the change through changed().
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::set_radius(double radius) {
    radius_ = radius;
    changed();
}

void CapsuleCollider::set_height(double height) {
    height_ = height;
    changed();
}

void CapsuleCollider::set_direction(int direction) {
    direction_ = direction;
    changed();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::capsule;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace engine
