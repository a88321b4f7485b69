#include "engine/physics/sphere_collider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::sphere;
    s.radius = radius;
    return s;
}

}  // namespace engine
