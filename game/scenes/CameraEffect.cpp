// Forward at 3.5 units/s while `forward`; targets 0 to 4 at 0, 4.3, 8.1, 15.3 and 20.3 s.
#include "game/scenes/CameraEffect.h"

#include "game/scenes/SceneCamera.h"

// Filming and update share two fields: the timed routine sets forward and count, and update reads
// them to glide and to pick the target to face.
void CameraEffect::start() {
    count = 0;
    forward = true;
    start_routine(Filming());
}

void CameraEffect::update() {
    if (forward) scenes::Glide(*this, engine::vec_forward, 3.5);
    scenes::LookAt(*this, scenes::TargetAt(targets, count));
}

engine::Routine CameraEffect::Filming() {
    co_await engine::seconds(4.3);
    forward = false;
    count = 1;
    co_await engine::seconds(3.8);
    forward = true;
    count = 2;
    // Target 2 is held through 4.2 s of gliding and 3 s standing still, from 8.1 s to 15.3 s.
    co_await engine::seconds(4.2);
    forward = false;
    co_await engine::seconds(3);
    count = 3;
    co_await engine::seconds(5);
    count = 4;
}

void CameraEffect::on_disable() {
    stop_all_routines();
}
