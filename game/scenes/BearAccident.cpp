// Falls and stops walking.
#include "game/scenes/BearAccident.h"

#include "engine/path/nav_move.h"

void BearAccident::start() { anim = get_component<engine::Animation>(); }

void BearAccident::Hit() {
    anim->play("Death");
    get_component<engine::NavMove>()->stop();
}
