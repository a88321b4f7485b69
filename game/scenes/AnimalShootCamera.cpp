// 4 units/s for 5.7 s, a 3.1 s stop, then 19.565 units/s for 5.1 s.
#include "game/scenes/AnimalShootCamera.h"

#include "game/scenes/SceneCamera.h"
#include "game/scenes/SceneSteps.h"

void AnimalShootCamera::start() {
    count = 0;
    speed = 4;
    forward = true;
    invoke(&AnimalShootCamera::ForwardFalse, 5.7);
}

void AnimalShootCamera::ForwardFalse() {
    forward = false;
    // count is the index into targets, so each new phase also turns the camera to another target.
    count = 1;
    invoke(&AnimalShootCamera::ForwardTrue, 3.1);
}

void AnimalShootCamera::ForwardTrue() {
    forward = true;
    count = 2;
    // Added to the 4 set in start, which gives 19.565.
    speed += 15.565;
    scenes::Need(transform().child(0), "the camera's effect child").object().set_active(true);
    invoke(&AnimalShootCamera::AgainFalse, 5.1);
}

void AnimalShootCamera::AgainFalse() {
    forward = false;
    // count stays at 2, so the camera, now standing still, keeps looking at the last target.
    scenes::Need(transform().child(0), "the camera's effect child").object().set_active(false);
}

void AnimalShootCamera::update() {
    // Moving comes before turning, so the camera aims from the position it has just reached.
    if (forward) scenes::Glide(*this, engine::vec_forward, speed);
    scenes::LookAt(*this, scenes::TargetAt(targets, count));
}

void AnimalShootCamera::on_disable() {
    scenes::EndChain(*this);
}
