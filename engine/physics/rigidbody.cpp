// Rigid body state kept on the component; the physics world exchanges it with Bullet each step.
#include "engine/physics/rigidbody.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/physics/internal/bullet_world.h"

namespace engine {

namespace {

// Looks the physics world up without installing one, unlike physics_world(), so disabling or
// destroying a body does not create a world just to leave it; the callers test for null.
PhysicsWorld* existing_world_of(const Component& c) {
    return c.object().world().get_system<PhysicsWorld>();
}

}  // namespace

void Rigidbody::set_mass(double kilograms) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative masses.
    if (!(kilograms > 0)) throw std::invalid_argument("a rigid body's mass must be positive");
    mass_ = kilograms;
}

void Rigidbody::set_kinematic(bool kinematic) {
    // Setting the same state again must not wipe the velocity and the queued forces below.
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    velocity_ = angular_velocity_ = Vec3(0);
    // Forces queued before the switch are dropped too; otherwise they would push the body once it
    // is released, which has to start from rest.
    force_ = torque_ = impulse_ = angular_impulse_ = angular_velocity_change_ = Vec3(0);
    velocity_written_ = true;
}

void Rigidbody::set_velocity(const Vec3& v) {
    if (kinematic_) return;
    velocity_ = v;
    velocity_written_ = true;
}

void Rigidbody::set_angular_velocity(const Vec3& w) {
    if (kinematic_) return;
    angular_velocity_ = w;
    velocity_written_ = true;
}

Vec3 Rigidbody::point_velocity(const Vec3& world_point) const {
    // Linear velocity plus spin times arm from the centre of mass: a spin of (0, 0, 2) with an arm
    // of (1, 0, 0) adds (0, 2, 0).
    return velocity_ + glm::cross(angular_velocity_,
                                  world_point - transform().transform_point(center_of_mass));
}

void Rigidbody::add_force(const Vec3& force, ForceMode mode) {
    if (kinematic_) return;
    // The four modes end in two sums by multiplying the mass-independent ones by the mass: an
    // acceleration of 3 on a mass of 2 adds a force of 6. The mass is read at the call, so a later
    // set_mass() does not rescale what is already queued.
    switch (mode) {
        case ForceMode::force: force_ += force; break;
        case ForceMode::acceleration: force_ += force * mass_; break;
        case ForceMode::impulse: impulse_ += force; break;
        case ForceMode::velocity_change: impulse_ += force * mass_; break;
    }
}

void Rigidbody::add_relative_force(const Vec3& local_force, ForceMode mode) {
    add_force(transform().rotation() * local_force, mode);
}

void Rigidbody::add_force_at_position(const Vec3& force, const Vec3& world_point, ForceMode mode) {
    if (kinematic_) return;
    // Mass-independent modes are turned into a force or an impulse first, so the torque arm
    // acts on a real force.
    const bool at_once = mode == ForceMode::impulse || mode == ForceMode::velocity_change;
    const bool by_mass = mode == ForceMode::acceleration || mode == ForceMode::velocity_change;
    const Vec3 f = by_mass ? force * mass_ : force;
    const ForceMode m = at_once ? ForceMode::impulse : ForceMode::force;
    add_force(f, m);
    // Passes the converted mode m, not the caller's: f already contains the mass, and add_torque()
    // would take a mass-independent mode as a direct change of spin. A point at the centre of mass
    // has no arm and gives no torque.
    add_torque(glm::cross(world_point - transform().transform_point(center_of_mass), f), m);
}

void Rigidbody::add_torque(const Vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::force: torque_ += torque; break;
        case ForceMode::impulse: angular_impulse_ += torque; break;
        case ForceMode::acceleration:
            // Turned into a change of spin over one fixed step, so no inertia is needed: 5 rad/s²
            // with a step of 0.02 s adds 0.1 rad/s.
            angular_velocity_change_ += torque * object().world().time().fixed_delta_time;
            break;
        case ForceMode::velocity_change: angular_velocity_change_ += torque; break;
    }
}

void Rigidbody::set_position(const Vec3& world_position) {
    transform().set_position(world_position);
    // Without an entry there is no body to bring in line, and physics_world() could install a
    // world needlessly.
    if (entry_) physics_world(object().world()).sync();
}

void Rigidbody::set_rotation(const Quat& world_rotation) {
    transform().set_rotation(world_rotation);
    if (entry_) physics_world(object().world()).sync();
}

bool Rigidbody::is_sleeping() const {
    return entry_ && entry_->dynamic() && entry_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
    // Each of sleep() and wake_up() clears the other's request, so the last call before the step
    // wins.
    sleep_requested_ = true;
    wake_requested_ = false;
}

void Rigidbody::wake_up() {
    wake_requested_ = true;
    sleep_requested_ = false;
}

void Rigidbody::on_enable() { physics_world(object().world()).add(*this); }

void Rigidbody::on_disable() {
    if (PhysicsWorld* p = existing_world_of(*this)) p->remove(*this);
}

void Rigidbody::on_destroy() {
    if (PhysicsWorld* p = existing_world_of(*this)) p->remove(*this);
}

}  // namespace engine
