// Stunt driving for the level bot.
#include "app/autoplay/bot/StuntDriver.h"

#include "engine/core/transform.h"
#include "engine/vehicle/vehicle_controller.h"

namespace {

// Tilted further than this from upright (the cosine of the angle), the car is in a loop or a
// jump: steering would only throw it off.
constexpr double Tilted = 0.85;
// Below this the car lies on its roof or side, unless it is just passing the top of a loop.
constexpr double OnItsRoof = 0.3;
constexpr double RoofSeconds = 1.5;
constexpr double RestingKmh = 10;
// This far below the route it has fallen off the road.
constexpr double FallenMetres = 5;
// Road ahead that climbs more than this per metre is a loop, not a ramp.
constexpr double Steepness = 0.4;
// Fast enough for every loop and jump gap, slow enough to land on the road beyond; the same
// for every car, fast or slow.
constexpr double CruiseKmh = 90;

}  // namespace

StuntDriver::StuntDriver(const engine::VehicleController& car)
    : driver_(std::make_unique<DriveController>(car.tuning, CruiseKmh)), stuck_(2.0, 4.0) {}

StuntDriver::Action StuntDriver::drive(RoutePath& path, const engine::VehicleController& car, double dt) {
    Action action;
    if (lost(path, car, dt)) {
        action.respawn = true;
        return action;
    }
    const engine::Transform& body = car.transform();
    action.controls = driver_->drive(path, body, car.forward_speed_kmh(), dt);
    airborne_ = car.wheels_on_ground() == 0;
    const bool tilted = body.up().y < Tilted;
    if (airborne_ || tilted || climbs_ahead(path, body)) {
        action.controls.steering = 0;
        action.controls.throttle = 1;
        action.controls.brake = 0;
    }
    return action;
}

// The road ahead rears up (a loop): the way on is straight up it, whatever the sideways
// offset of the points on its far side says.
bool StuntDriver::climbs_ahead(const RoutePath& path, const engine::Transform& body) {
    for (double metres : {5.0, 10.0, 15.0}) {
        const engine::Vec3 local = body.inverse_transform_direction(path.ahead(metres) - body.position());
        if (std::abs(local.y) > Steepness * std::hypot(local.x, local.z)) return true;
    }
    return false;
}

bool StuntDriver::lost(const RoutePath& path, const engine::VehicleController& car, double dt) {
    const engine::Vec3 at = car.transform().position();
    if (at.y < path.ahead(0).y - FallenMetres) return true;
    // Upside down at speed is the top of a loop; at rest it is a car on its roof.
    const bool on_its_roof = car.transform().up().y < OnItsRoof && car.speed_kmh() < RestingKmh;
    upside_down_ = on_its_roof ? upside_down_ + dt : 0;
    if (upside_down_ > RoofSeconds) return true;
    return stuck_.stuck(at, dt);
}

void StuntDriver::respawned(RoutePath& path, const engine::VehicleController& car) {
    path.restart_at(car.transform().position());
    driver_ = std::make_unique<DriveController>(car.tuning, CruiseKmh);
    stuck_.reset();
    upside_down_ = 0;
}
