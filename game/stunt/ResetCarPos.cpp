/*
 * Hiding resets only height and rotation; x and z stay.
 */
#include "game/stunt/ResetCarPos.h"

void ResetCarPos::on_disable() {
    engine::Vec3 at = transform().position();
    at.y = 0;
    transform().set_position(at);
    transform().set_rotation(engine::quat_identity());
}
