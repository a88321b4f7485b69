// The heart-attack opening as a timed chain; it waits at NextCamera for the collapse.
#include "game/scenes/CutScene5.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/scenes/SceneSteps.h"

using scenes::Hide;
using scenes::Show;
using scenes::SwitchCamera;

namespace {

// The chain has two halves. From start, the cameras change at 13 s and 26 s, and then nothing more
// is queued until HeartAttack is called. From that call, the close camera follows at 3 s, the
// second pose of character 1 at 6 s, the doctor at 13 s and the call button at 16 s. AnimatorOf
// finds a character's animator on the object or below it, for the steps that change poses.
engine::Animator& AnimatorOf(const engine::Ref<engine::Object>& character) {
    return scenes::Need(character->get_component_in_children<engine::Animator>(true),
                        "a character's animator");
}

} // namespace

void CutScene5::start() {
    engine::set_time_scale(2);
    Working();
    instance = this;
}

void CutScene5::Working() {
    Show(Cameras.at(0));
    invoke(&CutScene5::OnCamera, 13);
}

void CutScene5::OnCamera() {
    SwitchCamera(Cameras.at(0), Cameras.at(1));
    invoke(&CutScene5::NextCamera, 13);
}

void CutScene5::NextCamera() {
    SwitchCamera(Cameras.at(1), Cameras.at(2));
}

void CutScene5::HeartAttack() {
    AnimatorOf(Characters.at(0)).set_bool("HeartAttack", true);
    AnimatorOf(Characters.at(1)).set_integer("Checking", 1);
    AnimatorOf(Characters.at(2)).set_integer("Checking", 1);
    // Two objects stand for the man: the collapsed one replaces the other in the same step.
    Show(heartattckman);
    Hide(orgman);
    invoke(&CutScene5::OnHeartCamera, 3);
}

void CutScene5::OnHeartCamera() {
    SwitchCamera(Cameras.at(2), Cameras.at(3));
    invoke(&CutScene5::SetCharacterAnim, 3);
}

void CutScene5::SetCharacterAnim() {
    // Only character 1 moves on to state 2; character 2 keeps the 1 set in HeartAttack.
    AnimatorOf(Characters.at(1)).set_integer("Checking", 2);
    invoke(&CutScene5::OnDoctor, 7);
}

void CutScene5::OnDoctor() {
    Show(DoctorMan);
    scenes::PlayRingSound();
    invoke(&CutScene5::OnCallBt, 3);
}

void CutScene5::OnCallBt() {
    Show(CallButton);
}

void CutScene5::on_disable() {
    scenes::EndChain(*this);
    scenes::HideCallPanel(CallButton);
}

void CutScene5::on_destroy() {
    if (instance == this) instance = nullptr;
}
