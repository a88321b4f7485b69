// Keeps its own euler angles so the turn never drifts on the other axes.
#include "game/scenes/Rotate.h"

#include "engine/core/world.h"

void Rotate::start() {
    angle = transform().euler_angles();
}

void Rotate::update() {
    angle.y += 100 * engine::time().delta_time;
    transform().set_euler_angles(angle);
}
