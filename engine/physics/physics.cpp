// The free functions of the physics services, acting on the current world.
#include "engine/physics/physics.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/services.h"

namespace engine {

void register_motion_services() {
    static bool done = false;
    // A second registration would install both services twice in each new world, so later calls do
    // nothing.
    if (done) return;
    done = true;
    register_service_installer([](World& w) {
        install_physics(w);
        install_input(w);
    });
}

// The world is looked up at each call, so gravity is read from and written to whichever world is
// current at that moment.
Vec3 gravity() { return physics_world(World::current()).gravity(); }
void set_gravity(const Vec3& g) { physics_world(World::current()).set_gravity(g); }

// Worked out on demand from the collider's present place in the hierarchy, not stored at the time
// of the hit. Null when nothing was hit or the collider has no live body.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attached_rigidbody() : nullptr; }

bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, double max_distance,
             bool hit_triggers) {
    return physics_world(World::current()).raycast(origin, direction, hit, max_distance, hit_triggers);
}

bool sphere_cast(const Vec3& origin, double radius, const Vec3& direction, RaycastHit* hit, double max_distance,
                 const Object* ignore) {
    return physics_world(World::current()).sphere_cast(origin, radius, direction, hit, max_distance, ignore);
}

}  // namespace engine
