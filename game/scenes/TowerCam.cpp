// Forward at 8 units/s until within 5 units of the target; then, between 2.2 s and 7.9 s,
// right at 5 units/s.
#include "game/scenes/TowerCam.h"

#include "game/scenes/SceneCamera.h"
#include "game/scenes/SceneSteps.h"

namespace {
constexpr double NearDistance = 5;
}

void TowerCam::start() {
    invoke(&TowerCam::TrueRight, 2.2);
}

void TowerCam::TrueRight() {
    right = true;
    invoke(&TowerCam::FalseRight, 5.7);
}

void TowerCam::FalseRight() {
    right = false;
}

void TowerCam::update() {
    if (scenes::DistanceTo(*this, target) > NearDistance)
        scenes::Glide(*this, engine::vec_forward, 8);
    else if (right)
        scenes::Glide(*this, engine::vec_right, 5);
    scenes::LookAt(*this, target);
}

void TowerCam::on_disable() {
    scenes::EndChain(*this);
}
