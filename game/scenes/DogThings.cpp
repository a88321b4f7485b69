// The jump 2.5 s after the attack signal, the hold 0.4 s later for 1.7 s.
#include "game/scenes/DogThings.h"

#include "engine/path/nav_agent.h"
#include "game/scenes/SceneSteps.h"

// Attack sets off a chain of timers in which the path and the animation are driven separately:
// Jump changes the clip, PauseIt stops the path, and ResumeIt restores both.
void DogThings::start() {
    sm = get_component<engine::NavMove>();
    anim = get_component<engine::Animation>();
    anim->set_speed("Run", 0.57);
}

void DogThings::IncreaseSpeed() {
    // Calls add up: two of them raise the speed by 1.44.
    sm->agent().speed += 0.72;
}

void DogThings::Attack() {
    invoke(&DogThings::Jump, 2.5);
}

void DogThings::Jump() {
    anim->play("JumpLow");
    invoke(&DogThings::PauseIt, 0.4);
}

void DogThings::PauseIt() {
    sm->pause();
    // Counted from Attack, the hold lasts from 2.9 s to 4.6 s.
    invoke(&DogThings::ResumeIt, 1.7);
}

void DogThings::ResumeIt() {
    sm->resume();
    anim->play("Run");
}

void DogThings::on_disable() {
    scenes::EndChain(*this);
}
