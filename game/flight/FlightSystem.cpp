// The flight model: stick input to rates, rates to the commanded orientation, orientation and
// speed to the body's rotation and velocity.
#include "game/flight/FlightSystem.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

void FlightSystem::awake() { instance = this; }

void FlightSystem::on_destroy() {
    if (instance == this) instance = nullptr;
}

void FlightSystem::start() {
    // Starts the commanded orientation at the body's own, so the first physics step does not swing
    // it towards the default.
    mainRot = transform().rotation();
    if (auto* body = get_component<engine::Rigidbody>()) body->set_mass(Mess);
}

void FlightSystem::AxisControl(const engine::Vec2& axis) {
    if (SimpleControl) LimitAxisControl.y = LimitAxisControl.x;
    const double dt = engine::time().delta_time;
    const double lx = LimitAxisControl.x;
    const double ly = LimitAxisControl.y;
    // The stick is clamped before scaling: with a limit of 2 and SpeedRoll 3 the target stays
    // within 6 either way. From 0 towards 3, a 0.02 s frame moves roll to 0.06.
    roll = engine::lerp(roll, std::clamp(axis.x, -lx, lx) * SpeedRoll, dt);
    pitch = engine::lerp(pitch, std::clamp(axis.y, -ly, ly) * SpeedPitch, dt);
}

// Turns add up here between physics steps, while fixed_update() eases the sum back to zero.
void FlightSystem::TurnControl(double turn) { yaw += engine::time().delta_time * turn * SpeedYaw; }

void FlightSystem::SpeedUp(double delta) {
    // A negative delta does not brake; added speed falls only through the easing in
    // fixed_update().
    if (delta < 0) return;
    MoveSpeed = engine::lerp(MoveSpeed, SpeedMax, delta * 14 * engine::time().delta_time);
}

void FlightSystem::fixed_update() {
    auto* body = get_component<engine::Rigidbody>();
    if (!body) return;
    const double h = engine::time().delta_time;
    if (!AutoPilot) ManualSteer(h);

    const engine::Vec3 v = transform().forward() * (Speed + MoveSpeed);
    // Without direct velocity the body closes part of the gap: a 0.02 s step at damping 5 covers a
    // tenth.
    body->set_velocity(DirectVelocity ? v : engine::lerp(body->velocity(), v, h * DampingVelocity));

    yaw = engine::lerp(yaw, 0.0, h);
    // Easing towards Speed means that setting Speed to 0 also drains the added speed, so the craft
    // coasts down.
    MoveSpeed = engine::lerp(MoveSpeed, Speed, h);
}

void FlightSystem::ManualSteer(double h) {
    mainRot = mainRot * engine::quat_euler(-pitch, yaw, -roll);
    if (SimpleControl) {
        engine::Vec3 e = engine::euler_of(mainRot);
        if (FixedX) e.x = 1;
        if (FixedY) e.y = 1;
        if (FixedZ) e.z = 1;
        mainRot = engine::quat_lerp(mainRot, engine::quat_euler(e), 2 * h);
    }
    // At RotationSpeed 50 and a 0.02 s step the factor is 1, which reaches the commanded
    // orientation at once.
    transform().set_rotation(engine::quat_lerp(transform().rotation(), mainRot, h * RotationSpeed));
}
