// The level bot's driver: pure pursuit along a path with the car's own driving controls. It
// aims at a point ahead that moves out with speed, steers the arc that reaches it, slows for
// the corners ahead and for the end of the path, and when the car makes no headway for a
// few seconds it backs up with the wheels turned the other way, then tries again.
#pragma once

#include <optional>

#include "engine/vehicle/driving_controls.h"
#include "engine/vehicle/vehicle_tuning.h"
#include "app/autoplay/bot/RoutePath.h"
#include "app/autoplay/bot/StuckWatch.h"

namespace engine {
class Transform;
}

class DriveController {
public:
    // Without a cruising speed it cruises a little below the car's top speed.
    explicit DriveController(const engine::VehicleTuning& tuning, std::optional<double> cruise_kmh = std::nullopt);

    engine::DrivingControls drive(RoutePath& path, const engine::Transform& car,
                                  double forward_speed_kmh, double dt);

    // The speed the driver wants now, m/s: for the corners ahead and the end of the path.
    double wanted_speed(const RoutePath& path, double heading_error_degrees) const;
    bool reversing() const { return reversing_ > 0; }

private:
    double wheelbase_;
    double max_steer_degrees_;
    double cruise_;  // m/s
    StuckWatch stuck_;
    double reversing_ = 0;  // seconds of backing up left
    double reverse_steering_ = 0;
};
