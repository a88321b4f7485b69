/*
 * Copies position and rotation from camPos to cam once per enable, with no tracking afterwards.
 */
#include "game/frontend/VT_VehicleCamPos.h"

void VT_VehicleCamPos::on_enable() {
    cam->transform().set_position(camPos->transform().position());
    cam->transform().set_rotation(camPos->transform().rotation());
}
