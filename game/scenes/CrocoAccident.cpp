// "Death" at clip speed 0.7.
#include "game/scenes/CrocoAccident.h"

// Hit uses the animation that start looks up, so start must run first.
void CrocoAccident::start() {
    anim = get_component<engine::Animation>();
}

void CrocoAccident::Hit() {
    anim->set_speed("Death", 0.7);
    anim->play("Death");
}
