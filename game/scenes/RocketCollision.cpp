// Prints "Count+", drops its first child at the scene root and hides itself.
#include "game/scenes/RocketCollision.h"

#include "engine/core/log.h"
#include "game/scenes/SceneSteps.h"

void RocketCollision::start() {
    rb = get_component<engine::Rigidbody>();
}

void RocketCollision::on_collision_enter(engine::Collision&) {
    engine::debug_log("Count+");
    if (transform().child_count() > 0) scenes::Detach(transform().child(0)->object());
    object().set_active(false);
}
