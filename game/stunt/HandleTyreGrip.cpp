// Extra grip and gravity for the stunt cars.
#include "game/stunt/HandleTyreGrip.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr float GripPhase = 0.3f;
constexpr float GripScale = -140;
constexpr double ExtraGravities = 2;

}  // namespace

void HandleTyreGrip::start() {
    xVel = 0;
    zVel = 0;
}

// Counts frame time, and only while enabled; fixed_update reads the total to pick its phase.
void HandleTyreGrip::update() { airTime += static_cast<float>(engine::time().delta_time); }

void HandleTyreGrip::fixed_update() {
    auto* body = get_component<engine::Rigidbody>();
    const engine::Transform& car = transform();
    // In the car's own axes, x is the sideways slide and z the forward speed.
    const engine::Vec3 local = car.inverse_transform_direction(body->velocity());
    xVel = static_cast<float>(local.x);
    zVel = static_cast<float>(local.z);
    const double step = engine::time().fixed_delta_time;
    if (airTime < GripPhase) {
        // The negative scale pushes against the slide: at the default grip, sliding right at 1
        // gives a leftward force of 140000 times the step.
        body->add_force(car.right() * double(xVel) * double(tireGrip * GripScale) * step);
        body->add_force(car.up() * (-std::abs(double(zVel)) * downforce) * step);
    } else if (airTime > GripPhase) {
        // Scaled by mass, so heavy and light cars gain the same acceleration.
        body->add_force(engine::gravity() * body->mass() * ExtraGravities);
    }
}
