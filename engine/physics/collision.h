// What a collision hook receives: the other collider, its rigid body and the contact points.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};  // points from the other collider towards the receiver
    double separation = 0; // negative while the two overlap
};

// One side of a collision: everything is seen from the object whose hook runs.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body; null for static ones
    Vec3 relative_velocity{0};       // the other's velocity minus the receiver's, at first touch
    std::vector<ContactPoint> contacts;

    Object& object() const;
    Transform& transform() const;
};

}  // namespace engine
