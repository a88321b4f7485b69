// Drinking holds it on its path.
#include "game/scenes/SheepThings.h"

void SheepThings::start() {
    sm = get_component<engine::SplineMove>();
    anim = get_component<engine::Animation>();
}

void SheepThings::Drinking() {
    sm->pause();
    anim->play("Eat");
}

void SheepThings::PlayRun() {
    anim->play("Run");
}
