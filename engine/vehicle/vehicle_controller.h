// A driven car on Bullet's raycast vehicle: four wheels on springs under the rigid body of
// its object. Needs a Rigidbody (and a solid collider for the body) on the same object.
//
// Control: the player's vehicle (one per world) takes the input axes each step —
// `throttle_axis` (default "Vertical"), `steering_axis` ("Horizontal"), `brake_axis`
// ("Brake"), `handbrake_key` ("space") — unless `set_controls` gave it controls directly;
// other vehicles drive only by `set_controls`. A vehicle that is not `controllable`, or whose
// controller is disabled, gets no engine force and holds its brakes, so it coasts to a stop.
// A kinematic rigid body holds the car in place; releasing it lets it roll again.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/vehicle/driving_controls.h"
#include "engine/vehicle/vehicle_tuning.h"

namespace engine {

class Rigidbody;

class VehicleController : public Component {
public:
    VehicleController();
    ~VehicleController() override;

    VehicleTuning tuning;
    bool controllable = true;
    // The camera looks back at the car from the front (the game's reverse-view button).
    bool reverse_view = false;
    std::string throttle_axis = "Vertical";
    std::string steering_axis = "Horizontal";
    std::string brake_axis = "Brake";
    std::string handbrake_key = "space";
    // Wheel models: front left, front right, rear left, rear right; each placed on its wheel
    // after every step. Unset ones are skipped.
    std::array<Ref<Object>, 4> wheel_models;

    // The player's vehicle of the current world, null when none is registered or it is gone.
    static VehicleController* player();
    // Registers `car` as the player's vehicle and sets its control flag; null clears it.
    static void set_player(VehicleController* car, bool controllable = true);

    // Controls given directly take over from the input axes until `use_input` is called.
    void set_controls(const DrivingControls& controls);
    void use_input();
    bool uses_input() const { return !direct_; }
    // The controls of the last step, after the control flag and enabled state are applied.
    const DrivingControls& applied_controls() const { return applied_; }

    // Speed over the ground, km/h, always positive; forward_speed_kmh is negative in reverse.
    double speed_kmh() const;
    double forward_speed_kmh() const;
    // Wheels touching the ground after the last step.
    int wheels_on_ground() const;
    // The current steering angle of the front wheels, degrees (positive: right).
    double steer_degrees() const { return steer_degrees_; }

    void awake() override;
    void on_destroy() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    DrivingControls direct_controls_;
    DrivingControls applied_;
    bool direct_ = false;
    double steer_degrees_ = 0;
};

}  // namespace engine
