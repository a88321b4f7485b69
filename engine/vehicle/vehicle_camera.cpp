// The driving camera's follow: behind the car along its heading on the ground, eased.
#include "engine/vehicle/vehicle_camera.h"

#include <cmath>

#include "engine/character/orbit_camera.h"
#include "engine/core/world.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

Object* VehicleCamera::followed() const {
    if (Object* t = target.get()) return t;
    VehicleController* player = VehicleController::player();
    return player ? &player->object() : nullptr;
}

void VehicleCamera::place(double t) {
    Object* car = followed();
    if (!car) return;
    const Transform& ct = car->transform();
    Vec3 heading = ct.forward();
    heading.y = 0;
    heading = magnitude(heading) < 1e-6 ? vec_forward : normalized(heading);
    const auto* controller = car->get_component<VehicleController>();
    if (controller && controller->reverse_view) heading = -heading;
    // Cast from above the car's roof back to the wanted place; eased only while it is clear,
    // so the camera never drifts through a wall on its way in.
    const Vec3 look = ct.position() + vec_up * look_height;
    const Vec3 wanted = ct.position() - heading * distance + vec_up * height;
    const Vec3 offset = wanted - look;
    const double reach = magnitude(offset);
    const double clear = clear_distance(*car, look, offset / reach, reach, clearance, 1.0);
    if (clear < reach - 1e-6)
        transform().set_position(look + offset / reach * clear);
    else
        transform().set_position(lerp(transform().position(), wanted, t));
    transform().look_at(ct.position() + vec_up * look_height);
}

void VehicleCamera::snap() { place(1); }

void VehicleCamera::on_enable() { snap(); }

void VehicleCamera::late_update() {
    const double dt = object().world().time().delta_time;
    place(smoothing <= 0 ? 1 : 1 - std::exp(-smoothing * dt));
}

}  // namespace engine
