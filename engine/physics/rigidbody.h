// A body moved by the physics world: gravity, forces, collisions. Its colliders are those on
// its object and on children that have no rigid body of their own.
//
// The transform and the body stay in step both ways: after each fixed step a dynamic body
// writes its pose to the transform; a pose written by game code (teleport, a parent moved)
// reaches the body before the next step, keeping its velocity. A kinematic body follows its
// transform and is never moved by forces. Adding the component at run time starts the
// simulation (a worker that starts falling); removing it stops it at once (a robot that
// lands): the colliders become static or go back to their character controller.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

namespace physics_detail {
struct BodyEntry;
}

enum class ForceMode {
    force,            // newtons, spread over the step (the default)
    acceleration,     // m/s², whatever the mass
    impulse,          // N·s, at once
    velocity_change,  // m/s, at once, whatever the mass
};

// Axes a body may not move along or turn about (world axes).
enum RigidbodyConstraints : uint32_t {
    freeze_none = 0,
    freeze_position_x = 1u << 0,
    freeze_position_y = 1u << 1,
    freeze_position_z = 1u << 2,
    freeze_rotation_x = 1u << 3,
    freeze_rotation_y = 1u << 4,
    freeze_rotation_z = 1u << 5,
    freeze_position = freeze_position_x | freeze_position_y | freeze_position_z,
    freeze_rotation = freeze_rotation_x | freeze_rotation_y | freeze_rotation_z,
    freeze_all = freeze_position | freeze_rotation,
};

class Rigidbody : public Component {
public:
    // Velocity loss per second: each step scales the velocity by max(0, 1 - drag × step).
    double drag = 0;
    double angular_drag = 0.05;
    bool use_gravity = true;
    uint32_t constraints = freeze_none;
    // The centre of mass in the object's own space (the object's origin unless set); cars
    // lower it so they do not roll over.
    Vec3 center_of_mass{0};

    double mass() const { return mass_; }
    void set_mass(double kilograms);  // must be positive

    bool is_kinematic() const { return kinematic_; }
    // Freezing (true) stops the body where it is, velocities zeroed; releasing lets forces and
    // gravity move it again from rest.
    void set_kinematic(bool kinematic);

    // World-space, metres (radians for the angular one) per second.
    Vec3 velocity() const { return velocity_; }
    void set_velocity(const Vec3& v);
    Vec3 angular_velocity() const { return angular_velocity_; }
    void set_angular_velocity(const Vec3& w);
    // The velocity of a world point moving with the body.
    Vec3 point_velocity(const Vec3& world_point) const;

    // Applied at the next fixed step; ignored while kinematic.
    void add_force(const Vec3& force, ForceMode mode = ForceMode::force);
    void add_relative_force(const Vec3& local_force, ForceMode mode = ForceMode::force);
    void add_force_at_position(const Vec3& force, const Vec3& world_point,
                               ForceMode mode = ForceMode::force);
    void add_torque(const Vec3& torque, ForceMode mode = ForceMode::force);

    // Moves the object and its body now (a teleport that raycasts see at once); velocity kept.
    void set_position(const Vec3& world_position);
    void set_rotation(const Quat& world_rotation);

    // A resting body sleeps until something touches it, a force wakes it or it is moved.
    bool is_sleeping() const;
    void sleep();
    void wake_up();

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class PhysicsWorld;
    physics_detail::BodyEntry* entry_ = nullptr;
    double mass_ = 1;
    bool kinematic_ = false;
    Vec3 velocity_{0};
    Vec3 angular_velocity_{0};
    Vec3 force_{0}, torque_{0};      // continuous, for the next step
    Vec3 impulse_{0}, angular_impulse_{0};
    Vec3 angular_velocity_change_{0};
    bool velocity_written_ = false;  // game code set a velocity since the last step
    bool sleep_requested_ = false;
    bool wake_requested_ = false;
};

}  // namespace engine
