// The dive intro.
#include "game/stunt/DivingCam.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr double CarrierSpeed = 13;
constexpr double CameraSpeed = 2.7;
constexpr double CarrierSeconds = 4;

}  // namespace

void DivingCam::start() {
    forward = true;
    left = true;
    // The robot rides in the carrier to where it drops out, so the camera follows that place.
    robot->transform().set_position(DropPoint());
    start_routine(Dive());
}

engine::Vec3 DivingCam::DropPoint() const {
    return ambulance->transform().position() + ambulance->transform().forward() * (CarrierSpeed * CarrierSeconds) -
           engine::Vec3(0, 1.5, 0);
}

void DivingCam::update() {
    const double dt = engine::time().delta_time;
    if (forward) ambulance->transform().translate(engine::vec_forward * (CarrierSpeed * dt));
    if (left) {
        cam->transform().translate(-engine::vec_right * (CameraSpeed * dt));
        cam->transform().look_at(robot->transform().position());
    }
}

engine::Routine DivingCam::Dive() {
    co_await engine::seconds(CarrierSeconds);
    forward = false;
    co_await engine::seconds(2);
    left = false;
    // It drops out of the carrier and falls under a rigid body of its own until it lands.
    robot->transform().set_position(ambulance->transform().position() - engine::Vec3(0, 1.5, 0));
    if (!robot->get_component<engine::Rigidbody>()) robot->add_component<engine::Rigidbody>()->set_mass(80);
    robot->set_active(true);
    co_await engine::seconds(2);
    landing->set_active(true);
    object().set_active(false);
}
