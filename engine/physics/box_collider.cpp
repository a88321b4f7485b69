/*
 * Holds a box's extents, reports each change, and describes the box on request through shape().
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::set_size(const Vec3& size) {
    size_ = size;
    changed();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::box;
    s.size = size_;
    return s;
}

}  // namespace engine
