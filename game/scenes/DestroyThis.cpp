// Destroys its object after 4 s or on the first collision.
#include "game/scenes/DestroyThis.h"

#include "engine/core/world.h"

void DestroyThis::start() {
    invoke(&DestroyThis::DestroyNow, 4);
}

void DestroyThis::DestroyNow() {
    engine::destroy(&object());
}

void DestroyThis::on_collision_enter(engine::Collision&) {
    DestroyNow();
}

void DestroyThis::on_destroy() {
    cancel_invoke();
}
