// The physics services and queries game code uses: the world's gravity and raycasts against
// colliders. The physics world itself (physics_world.h) is an engine service of every world.
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class World;

// Installs the physics world and the input state in every world from now on (called once
// from the content's registration).
void register_motion_services();

Vec3 gravity();  // (0, -9.81, 0) unless set
void set_gravity(const Vec3& g);

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    double distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
};

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The nearest collider along the ray; triggers only when asked. `direction` need not be
// unit length. Poses written since the last step are taken into account.
bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit = nullptr,
             double max_distance = kInfinity, bool hit_triggers = false);

// The first solid collider a sphere of `radius` meets when moved from `origin` along
// `direction` (need not be unit length) for up to `max_distance`; colliders on `ignore` or
// below it, triggers, and surfaces the sphere moves away from do not stop it. `hit->distance`
// is how far the sphere's centre got.
bool sphere_cast(const Vec3& origin, double radius, const Vec3& direction, RaycastHit* hit, double max_distance,
                 const Object* ignore = nullptr);

}  // namespace engine
