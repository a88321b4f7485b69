// Steps every cut scene and animal scene shares.
#include "game/scenes/SceneSteps.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/missions/KR_GameManager.h"

namespace scenes {

// These steps treat absence in two ways: a part fetched through Need throws when missing, while a
// missing mission manager, or an object already gone in HideIfThere and HideCallPanel, is skipped.
void SwitchCamera(const engine::Ref<engine::Object>& from, const engine::Ref<engine::Object>& to) {
    // Hiding comes first, so passing the same camera twice leaves it shown.
    from->set_active(false);
    to->set_active(true);
}

void Show(const engine::Ref<engine::Object>& object) {
    object->set_active(true);
}

void Hide(const engine::Ref<engine::Object>& object) {
    object->set_active(false);
}

void HideIfThere(const engine::Ref<engine::Object>& object) {
    if (engine::Object* o = object.get()) o->set_active(false);
}

void PlayRingSound() {
    // Found by name on each call, so renaming the scene object makes this throw.
    engine::Object& ring = Need(engine::find_object("CallRingSound"), "the object CallRingSound");
    Need(ring.get_component<engine::AudioSource>(), "the ringing sound").play();
}

void SetInstructionText() {
    if (KR_GameManager* manager = KR_GameManager::instance.get())
        manager->InstructionText->text = manager->Level().levelInstruction;
}

void ShowInstructionPanel(bool withText) {
    KR_GameManager* manager = KR_GameManager::instance.get();
    if (!manager) return;
    // Filled in before the panel shows; without withText the panel keeps whatever text it already
    // has.
    if (withText) SetInstructionText();
    manager->InstructionPannel->set_active(true);
}

void HideCallPanel(const engine::Ref<engine::Object>& callButton) {
    // A button without a parent is skipped too.
    if (engine::Object* button = callButton.get())
        if (engine::Object* panel = button->parent()) panel->set_active(false);
}

void SetCall(const engine::Ref<engine::Object>& character, int value) {
    Need(character->get_component_in_children<engine::Animator>(true), "a caller's animator")
        .set_integer("Call", value);
}

// Covers both ways of building a chain: steps scheduled with invoke and coroutines started as
// routines.
void EndChain(engine::Component& chain) {
    chain.cancel_invoke();
    chain.stop_all_routines();
}

void Detach(engine::Object& object) {
    object.transform().set_parent(nullptr, true);
}

} // namespace scenes
