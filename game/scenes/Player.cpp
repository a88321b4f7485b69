// Forward by the vertical axis, turn by the horizontal one.
#include "game/scenes/Player.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

void Player::update() {
    const double dt = engine::time().delta_time;
    transform().translate(engine::vec_forward * (moveSpeed * engine::get_axis("Vertical") * dt));
    transform().rotate(engine::vec_up * (rotationSpeed * engine::get_axis("Horizontal") * dt));
}
