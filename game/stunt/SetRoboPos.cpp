/*
 * Copies roboPos at each enable, so roboPos must be set.
 */
#include "game/stunt/SetRoboPos.h"

void SetRoboPos::on_enable() {
    transform().set_position(roboPos->transform().position());
    transform().set_rotation(roboPos->transform().rotation());
}
