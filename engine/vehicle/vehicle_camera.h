// The driving camera: follows its target car from behind and above, easing towards its place
// so turns and bumps do not jerk the view. When the target's controller has `reverse_view`
// set, it looks at the car from the front. With no target it follows the player's vehicle.
// Walls and buildings between the car and its place pull the camera in, in front of them.
#pragma once

#include "engine/core/component.h"

namespace engine {

class VehicleCamera : public Component {
public:
    Ref<Object> target;
    double distance = 7;     // behind the car, metres
    double height = 2.5;     // above the car's origin
    double look_height = 1;  // the point looked at, above the car's origin
    double smoothing = 6;    // per second; 0 snaps to the place every frame
    double clearance = 0.4;  // radius kept free around the camera; 0 passes through walls

    // Puts the camera at its place at once (after a teleport or a target change).
    void snap();

    void on_enable() override;
    void late_update() override;

private:
    Object* followed() const;
    void place(double t);
};

}  // namespace engine
