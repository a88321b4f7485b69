// The tiger's opening moves as a chain; its bound moves pause the path for 1.7 s.
#include "game/scenes/TigerFight.h"

#include "game/scenes/SceneSteps.h"
#include "game/scenes/TigerLionFight.h"

void TigerFight::start() {
    anim = object().get_component_in_children<engine::Animation>(true);
    path = get_component<engine::SplineMove>();
    // Attacks fall at 1, 5.2 and 9.5 s, and walking returns at 2.2, 6.5 and 10.8 s. Only the first
    // attack pauses the path; the other two play while the tiger keeps moving.
    invoke(&TigerFight::PauseIt, 1);
}

void TigerFight::PauseIt() {
    path->pause();
    anim->play("Attack");
    invoke(&TigerFight::Resume2, 1.2);
}

void TigerFight::Resume2() {
    path->resume();
    anim->play("Walk");
    invoke(&TigerFight::Attack2, 3);
}

void TigerFight::Attack2() {
    anim->play("Attack");
    invoke(&TigerFight::PlayWalk, 1.3);
}

void TigerFight::PlayWalk() {
    anim->play("Walk");
    invoke(&TigerFight::Attack3, 3);
}

void TigerFight::Attack3() {
    anim->play("Attack");
    invoke(&TigerFight::PlayWalk2, 1.3);
}

void TigerFight::PlayWalk2() {
    anim->play("Walk");
}

void TigerFight::ResumeIt() {
    path->resume();
    anim->play("Walk");
}

void TigerFight::PlayAnimFirst(const std::string& clip) {
    // Both sets of moves are bound to the same path, and the shared flag lets just one of them act
    // at a waypoint.
    if (TigerLionFight::secondTurn) return;
    path->pause();
    anim->play(clip);
    // The pause lasts 1.7 s whatever the clip's length, since `ResumeIt` then switches to the
    // walk.
    invoke(&TigerFight::ResumeIt, 1.7);
}

void TigerFight::PlayAnimSecond(const std::string& clip) {
    if (!TigerLionFight::secondTurn) return;
    path->loop_type = engine::LoopType::none;
    path->pause();
    anim->play(clip);
    invoke(&TigerFight::ResumeIt, 1.7);
}

// Unlike the waypoint moves, this one schedules no resume of the path.
void TigerFight::AttackNow() {
    path->pause();
    anim->play("Attack");
    invoke(&TigerFight::AttackPaw, 1.2);
}

void TigerFight::AttackPaw() {
    anim->play("Attack Paw");
}

void TigerFight::TrueDont() {
    // The flag is static and outlives this object; `TigerLionFight::start` clears it for the next
    // run.
    TigerLionFight::secondTurn = true;
}

void TigerFight::on_disable() {
    scenes::EndChain(*this);
}
