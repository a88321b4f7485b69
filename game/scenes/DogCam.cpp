// Left at 1 unit/s from 1.8 s to 2.8 s, then detached to the scene root.
#include "game/scenes/DogCam.h"

#include "game/scenes/SceneCamera.h"
#include "game/scenes/SceneSteps.h"

void DogCam::start() {
    start_routine(Filming());
}

void DogCam::update() {
    if (left) scenes::Glide(*this, -engine::vec_right, 1);
    scenes::LookAt(*this, target);
}

engine::Routine DogCam::Filming() {
    co_await engine::seconds(1.8);
    left = true;
    co_await engine::seconds(1);
    left = false;
    scenes::Detach(object());
}

void DogCam::on_disable() {
    stop_all_routines();
}
