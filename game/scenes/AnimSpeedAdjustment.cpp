// A per-object speed for a shared clip.
#include "game/scenes/AnimSpeedAdjustment.h"

void AnimSpeedAdjustment::start() {
    anim = get_component<engine::Animation>();
    anim->set_speed(animName, animSpeed);
}
