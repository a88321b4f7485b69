// Falls and stops walking.
#include "game/scenes/BearAccident.h"

#include "engine/path/nav_move.h"
#include "game/scenes/SceneSteps.h"

// Hit uses anim unchecked, so start must have run first.
void BearAccident::start() {
    anim = get_component<engine::Animation>();
}

void BearAccident::Hit() {
    anim->play("Death");
    // Without this the bear would go on along its path while Death plays.
    scenes::Need(get_component<engine::NavMove>(), "the bear's path").stop();
}
