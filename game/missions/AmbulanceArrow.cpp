// Guide arrow: looks at its target each frame; without a target it keeps its last heading.
#include "game/missions/AmbulanceArrow.h"

void AmbulanceArrow::update() {
    if (engine::Object* aim = target.get()) transform().look_at(aim->transform());
}
