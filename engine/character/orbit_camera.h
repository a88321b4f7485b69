// The third-person camera around the robot: it sits `distance` from a pivot above its target,
// turned by a horizontal angle (heading, degrees about the world up axis) and a vertical angle
// (degrees; negative looks down on the target from above). "Mouse X" / "Mouse Y" (the camera
// drag area) turn it each frame; the vertical angle stays within its limits. A sphere cast
// from the pivot keeps the camera out of walls and vehicles: it comes in closer instead.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

// How far from `from` a camera can sit along `back` (a unit vector), up to `distance`, with
// `clearance` free around it; `target` and its children never block. Shared by the follow
// cameras.
double clear_distance(const Object& target, const Vec3& from, const Vec3& back, double distance, double clearance,
                      double min_distance);

class OrbitCamera : public Component {
public:
    Ref<Object> target;
    double distance = 5;
    double pivot_height = 1.5;  // the point orbited, above the target's origin
    double vertical_min = -70;
    double vertical_max = 40;
    double sensitivity = 3;     // degrees per axis unit per frame
    std::string horizontal_axis = "Mouse X";
    std::string vertical_axis = "Mouse Y";
    bool input_enabled = true;
    double clearance = 0.3;     // radius kept free around the camera; 0 passes through walls
    double min_distance = 0.6;  // never nearer to the pivot than this

    double horizontal_angle() const { return horizontal_; }
    double vertical_angle() const { return vertical_; }
    void set_horizontal_angle(double degrees);
    void set_vertical_angle(double degrees);  // clamped to the limits
    void set_angles(double horizontal, double vertical);
    // The heading the robot walks relative to: forward along the ground.
    Vec3 flat_forward() const;
    Vec3 flat_right() const;

    void late_update() override;
    // Places the camera at once.
    void apply();

private:
    double horizontal_ = 0;
    double vertical_ = -15;
};

}  // namespace engine
