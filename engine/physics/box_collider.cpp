#include "engine/physics/box_collider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::box;
    s.size = size;
    return s;
}

}  // namespace engine
