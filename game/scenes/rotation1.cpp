// Turns about x, then y, then z, as they are switched on.
#include "game/scenes/rotation1.h"

#include "engine/core/world.h"

void rotation1::update() {
    const double step = speed * engine::time().delta_time;
    if (x) transform().rotate(engine::vec_right * step);
    if (y) transform().rotate(engine::vec_up * step);
    if (z) transform().rotate(engine::vec_forward * step);
}
