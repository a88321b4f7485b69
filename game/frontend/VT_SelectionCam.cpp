/*
 * Turns toward the target first, then sidesteps by speed times time_scale, so a zero scale gives
 * no movement.
 */
#include "game/frontend/VT_SelectionCam.h"

#include "engine/core/world.h"

void VT_SelectionCam::fixed_update() {
    transform().look_at(target->transform());
    transform().translate(engine::vec_right * (speed * engine::time().time_scale));
}
