// The lion's opening moves as a chain; after TrueDont a bound move leaves it paused.
#include "game/scenes/LionFight.h"

#include "game/scenes/SceneSteps.h"

// Starts a timed chain in which each step schedules the next: roar at 1 s, attacks at 5.2 s and
// 9.5 s, last walk at 10.8 s. PlayAnim and Death do not cancel it, so a step still pending can
// replace their clip.
void LionFight::start() {
    anim = object().get_component_in_children<engine::Animation>(true);
    path = get_component<engine::SplineMove>();
    invoke(&LionFight::PlayRoar, 1);
}

void LionFight::PlayRoar() {
    path->pause();
    anim->play("Roar");
    invoke(&LionFight::PlayWalk, 1.2);
}

void LionFight::PlayWalk() {
    path->resume();
    anim->play("Walk");
    invoke(&LionFight::PlayAttack, 3);
}

void LionFight::PlayAttack() {
    anim->play("Attack");
    invoke(&LionFight::PlayWalk2, 1.3);
}

void LionFight::PlayWalk2() {
    anim->play("Walk");
    invoke(&LionFight::PlayAttack2, 3);
}

void LionFight::PlayAttack2() {
    anim->play("Attack");
    invoke(&LionFight::PlayWalk3, 1.3);
}

void LionFight::PlayWalk3() {
    anim->play("Walk");
}

void LionFight::ResumeIt() {
    path->resume();
    anim->play("Walk");
}

void LionFight::PlayAnim(const std::string& clip) {
    path->pause();
    anim->play(clip);
    // The flag is read when the move begins; setting it later does not stop a ResumeIt already
    // scheduled.
    if (!dont) invoke(&LionFight::ResumeIt, 1.7);
}

// Neither this step nor Dead pauses the path.
void LionFight::Death() {
    anim->play("Attack");
    invoke(&LionFight::Dead, 1.4);
}

void LionFight::Dead() {
    anim->play("Death");
}

void LionFight::TrueDont() {
    dont = true;
}

void LionFight::on_disable() {
    scenes::EndChain(*this);
}
