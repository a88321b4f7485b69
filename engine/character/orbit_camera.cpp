// The orbit camera's place: on a sphere around the pivot above the target.
#include "engine/character/orbit_camera.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace engine {

double clear_distance(const Object& target, const Vec3& from, const Vec3& back, double distance, double clearance,
                      double min_distance) {
    RaycastHit hit;
    if (clearance <= 0 || !sphere_cast(from, clearance, back, &hit, distance, &target)) return distance;
    // The lower bound is the smaller of the two because std::clamp needs low <= high. With
    // distance 5 and min_distance 0.6, a hit at 0.2 gives 0.6; with distance 0.4 it gives 0.4.
    return std::clamp(hit.distance, std::min(min_distance, distance), distance);
}

void OrbitCamera::set_horizontal_angle(double degrees) { horizontal_ = degrees; }

void OrbitCamera::set_vertical_angle(double degrees) {
    // Needs vertical_min <= vertical_max. Changing a limit leaves the stored angle alone until the
    // next call here.
    vertical_ = std::clamp(degrees, vertical_min, vertical_max);
}

void OrbitCamera::set_angles(double horizontal, double vertical) {
    set_horizontal_angle(horizontal);
    set_vertical_angle(vertical);
}

// Only the heading enters, so both vectors stay level and of unit length however far the view
// tilts.
Vec3 OrbitCamera::flat_forward() const { return quat_euler(0, horizontal_, 0) * vec_forward; }
Vec3 OrbitCamera::flat_right() const { return quat_euler(0, horizontal_, 0) * vec_right; }

void OrbitCamera::apply() {
    Object* t = target.get();
    if (!t) return;
    // A positive x angle tilts the view down, so a negative vertical angle looks down.
    const Quat view = quat_euler(-vertical_, horizontal_, 0);
    const Vec3 pivot = t->transform().position() + vec_up * pivot_height;
    transform().set_rotation(view);
    // The camera backs away from the pivot against its own view: with both angles 0 and 5 clear,
    // it sits at pivot z - 5.
    transform().set_position(pivot - view * vec_forward * clear_distance(*t, pivot, -(view * vec_forward), distance,
                                                                         clearance, min_distance));
}

void OrbitCamera::late_update() {
    if (input_enabled) {
        horizontal_ += get_axis(horizontal_axis) * sensitivity;
        set_vertical_angle(vertical_ + get_axis(vertical_axis) * sensitivity);
    }
    // Runs with input off too, so the camera still follows a moving target.
    apply();
}

}  // namespace engine
