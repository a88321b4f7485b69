// Forward at 7 units/s while `forward` and more than 5 units from targets[count].
#include "game/scenes/CameraBomb.h"

#include "game/scenes/SceneCamera.h"

namespace {
constexpr double StopDistance = 5;
}

void CameraBomb::start() {
    count = 0;
    start_routine(Approach());
}

void CameraBomb::update() {
    const engine::Ref<engine::Object> target = scenes::TargetAt(targets, count);
    if (forward && scenes::DistanceTo(*this, target) > StopDistance)
        scenes::Glide(*this, engine::vec_forward, 7);
    scenes::LookAt(*this, target);
}

engine::Routine CameraBomb::Approach() {
    co_await engine::seconds(13);
    forward = true;
    co_await engine::seconds(1);
    // Off the launcher rig, so the camera flies on its own.
    engine::Transform* parent = transform().parent();
    transform().set_parent(parent ? parent->parent() : nullptr, true);
    count += 1;
}

void CameraBomb::on_disable() {
    stop_all_routines();
}
