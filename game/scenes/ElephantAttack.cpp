// Stops to attack for 1.9 s, then runs on.
#include "game/scenes/ElephantAttack.h"

#include "game/scenes/SceneSteps.h"

// Attack halts the spline and schedules PlayRun, which lifts the halt again; both rely on the two
// references fetched here.
void ElephantAttack::start() {
    sm = get_component<engine::SplineMove>();
    anim = get_component<engine::Animation>();
}

void ElephantAttack::Attack() {
    sm->pause();
    anim->play("Attack");
    invoke(&ElephantAttack::PlayRun, 1.9);
}

void ElephantAttack::PlayRun() {
    sm->resume();
    anim->play("Run");
}

void ElephantAttack::on_disable() {
    scenes::EndChain(*this);
}
