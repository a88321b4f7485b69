// The level bot's driving on a stunt track: the rescue driver's pure pursuit along the
// track's route guide, measured in space so ramps and loops count, with what a stunt track
// asks of a player on top. Off the ground (a jump) or tilted far (a loop) the wheels stay
// straight and the throttle open. A car that has fallen off the road, lies upside down or
// makes no headway is put back with the respawn button, as a player would.
#pragma once

#include <memory>

#include "app/autoplay/bot/DriveController.h"
#include "app/autoplay/bot/RoutePath.h"
#include "app/autoplay/bot/StuckWatch.h"
#include "engine/vehicle/driving_controls.h"

namespace engine {
class Transform;
class VehicleController;
}  // namespace engine

class StuntDriver {
public:
    explicit StuntDriver(const engine::VehicleController& car);

    struct Action {
        engine::DrivingControls controls;
        bool respawn = false;
    };
    Action drive(RoutePath& path, const engine::VehicleController& car, double dt);
    // After a respawn: the car stands somewhere else on the path, at rest.
    void respawned(RoutePath& path, const engine::VehicleController& car);

    bool airborne() const { return airborne_; }

private:
    bool lost(const RoutePath& path, const engine::VehicleController& car, double dt);
    static bool climbs_ahead(const RoutePath& path, const engine::Transform& body);

    std::unique_ptr<DriveController> driver_;
    StuckWatch stuck_;
    double upside_down_ = 0;  // seconds the car has lain on its roof
    bool airborne_ = false;
};
