// World position += movementVector × frame time.
#include "game/scenes/Movement.h"

#include "engine/core/world.h"

void Movement::update() {
    transform().set_position(transform().position() + movementVector * engine::time().delta_time);
}
