// Pure pursuit with corner speeds for the level bot's driving.
#include "app/autoplay/bot/DriveController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace {

constexpr double KmhPerMps = 3.6;
// Cruise below top speed: the steering narrows as speed grows, and the speed controller
// needs headroom above the speed it holds.
constexpr double CruiseShare = 0.75;
constexpr double CornerSpeed = 6;       // m/s through a right-angle corner
constexpr double SlowestCorner = 4;     // m/s through a hairpin
constexpr double ArrivalSpeed = 9;      // m/s entering the target (the triggers are wide)
constexpr double Deceleration = 3.5;    // m/s² the driver plans with, well inside the brakes
constexpr double CornerLookout = 80;    // metres of road ahead read for corners
constexpr double SidewaysGrip = 6;      // m/s² of turning the driver plans with on a bend
constexpr double AimMin = 5, AimMax = 22, AimPerMps = 0.9;
constexpr double ThrottleGain = 0.5, BrakeGain = 0.25;
constexpr double ReverseSeconds = 2.2;

// The speed a corner of `degrees` is taken at.
double CornerSpeedFor(double degrees, double cruise) {
    if (degrees < 10) return cruise;
    if (degrees <= 90) return std::max(CornerSpeed, cruise * (1 - degrees / 90) + CornerSpeed * degrees / 90);
    return std::max(SlowestCorner, CornerSpeed - (degrees - 90) / 90 * (CornerSpeed - SlowestCorner));
}

// The most one may drive now to be down to `speed` after `distance`.
double ApproachSpeed(double speed, double distance) {
    return std::sqrt(speed * speed + 2 * Deceleration * std::max(0.0, distance));
}

}  // namespace

DriveController::DriveController(const engine::VehicleTuning& tuning, std::optional<double> cruise_kmh)
    : wheelbase_(tuning.front_axle - tuning.rear_axle),
      max_steer_degrees_(tuning.max_steer_degrees),
      cruise_(cruise_kmh.value_or(tuning.top_speed_kmh * CruiseShare) / KmhPerMps),
      stuck_(2.0, 3.0) {}

double DriveController::wanted_speed(const RoutePath& path, double heading_error_degrees) const {
    double wanted = std::min(cruise_, ApproachSpeed(ArrivalSpeed, path.remaining()));
    for (const RoutePath::Corner& c : path.corners_within(CornerLookout)) {
        const double bend = std::max(SlowestCorner, std::sqrt(SidewaysGrip * c.radius));
        wanted = std::min(wanted, ApproachSpeed(std::min(CornerSpeedFor(c.degrees, cruise_), bend), c.distance));
    }
    // Facing away from the aim: turn first, at walking pace.
    return std::min(wanted, CornerSpeedFor(std::abs(heading_error_degrees), cruise_));
}

engine::DrivingControls DriveController::drive(RoutePath& path, const engine::Transform& car,
                                               double forward_speed_kmh, double dt) {
    const double speed = forward_speed_kmh / KmhPerMps;
    path.advance(car.position());
    const engine::Vec3 aim = path.ahead(std::clamp(AimMin + AimPerMps * speed, AimMin, AimMax));
    engine::Vec3 local = car.inverse_transform_direction(aim - car.position());
    local.y = 0;
    const double reach = std::max(1.0, engine::magnitude(local));
    const double alpha = std::atan2(local.x, local.z);
    // The arc through the aim point: curvature 2 sin(alpha) / reach.
    const double steer_degrees = glm::degrees(std::atan(2 * wheelbase_ * std::sin(alpha) / reach));
    const double steering = std::clamp(steer_degrees / max_steer_degrees_, -1.0, 1.0);

    engine::DrivingControls controls;
    if (reversing_ > 0) {
        reversing_ -= dt;
        controls.throttle = -1;
        controls.steering = reverse_steering_;
        if (reversing_ <= 0) stuck_.reset();
        return controls;
    }
    if (stuck_.stuck(car.position(), dt)) {
        reversing_ = ReverseSeconds;
        reverse_steering_ = steering >= 0 ? -1 : 1;
    }

    controls.steering = steering;
    const double wanted = wanted_speed(path, glm::degrees(alpha));
    const double error = wanted - speed;
    if (error >= 0) {
        controls.throttle = std::clamp(error * ThrottleGain, 0.0, 1.0);
    } else if (speed < 0) {
        // Still rolling back after backing up: the throttle stops it first.
        controls.throttle = 1;
    } else {
        controls.brake = std::clamp(-error * BrakeGain, 0.0, 1.0);
    }
    return controls;
}
