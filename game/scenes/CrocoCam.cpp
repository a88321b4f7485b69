// Back at 2 units/s from 7 s to 10.2 s, forward at 2 units/s from 13.7 s to 17.9 s.
#include "game/scenes/CrocoCam.h"

#include "game/scenes/SceneCamera.h"

void CrocoCam::start() {
    start_routine(Filming());
}

void CrocoCam::update() {
    if (back)
        scenes::Glide(*this, -engine::vec_forward, 2);
    else if (forward)
        scenes::Glide(*this, engine::vec_forward, 2);
    scenes::LookAt(*this, target);
}

engine::Routine CrocoCam::Filming() {
    co_await engine::seconds(7);
    back = true;
    co_await engine::seconds(3.2);
    back = false;
    co_await engine::seconds(3.5);
    forward = true;
    co_await engine::seconds(4.2);
    forward = false;
}
