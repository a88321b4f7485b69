// The physics world of one engine world, on Bullet: it keeps a Bullet object for every live
// collider and rigid body, steps them each fixed step and reports overlaps to the hooks.
//
// A fixed step: live colliders and bodies are brought in line with the objects (poses written
// by game code, changed shapes, rigid bodies added or removed, parents changed); step
// listeners (character controllers, vehicles) act; Bullet steps once; dynamic bodies write
// their poses back. After the fixed-step hooks, physics_dispatch compares this step's
// overlapping pairs with the last step's and calls, on both objects (and on the rigid body's
// object for a child collider): on_trigger_enter / on_trigger_stay / on_trigger_exit for a
// pair with a trigger, on_collision_enter for two solids that start touching. Hooks run on
// every component of those objects that is not being destroyed, enabled or not, and see tags
// as they are at the moment of the call; once an object is being destroyed (or its collider
// leaves the world) it hears, and is reported, no more.
//
// Pairs are reported only when at least one side moves: a rigid body (dynamic or kinematic)
// or a character controller. Collision enter needs a dynamic body on one side.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class Rigidbody;

// Engine parts that act inside the fixed step, after the world is synced and before Bullet
// steps (a character's walk, a vehicle's engine and steering), and after it.
class StepListener {
public:
    virtual ~StepListener() = default;
    virtual void before_step(double dt) = 0;
    virtual void after_step() {}
    // The rigid body leaves the world now (removed, disabled or destroyed).
    virtual void rigidbody_removed(Rigidbody&) {}
};

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void physics_step(double dt) override;
    void physics_dispatch() override;

    Vec3 gravity() const;
    void set_gravity(const Vec3& g);
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit,
                 double max_distance, bool hit_triggers);
    bool sphere_cast(const Vec3& origin, double radius, const Vec3& direction, RaycastHit* hit,
                     double max_distance, const Object* ignore);
    // Brings every Bullet object in line with its object now (raycasts and sweeps do this).
    void sync();

    // Used by the components.
    void add(Collider& c);
    void remove(Collider& c);
    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    // A collider's setting changed (its shape, center or trigger flag).
    void collider_changed(Collider& c);
    void add_listener(StepListener* listener);
    void remove_listener(StepListener* listener);

    // The Bullet side, for engine code that includes engine/physics/internal/bullet_world.h.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The physics world of `world`, installed on first use when the world has none.
PhysicsWorld& physics_world(World& world);
void install_physics(World& world);

}  // namespace engine
