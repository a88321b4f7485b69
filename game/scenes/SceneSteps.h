// Steps every cut scene and animal scene shares: switching cameras, the ringing phone, the
// hand-over to the instruction panel, and the end of a chain when its scene is hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace scenes {

// A part the scene must carry (a component, a child): a missing one is reported like a
// missing reference, which the engine logs before going on, instead of crashing.
template <typename T> T& Need(T* part, const char* what) {
    if (!part) throw engine::MissingReference(what);
    return *part;
}

// Camera a→b: hide `from`, show `to`.
void SwitchCamera(const engine::Ref<engine::Object>& from, const engine::Ref<engine::Object>& to);
void Show(const engine::Ref<engine::Object>& object);
void Hide(const engine::Ref<engine::Object>& object);
// For disable steps, which also run while a scene is torn down: an object already gone is
// skipped.
void HideIfThere(const engine::Ref<engine::Object>& object);
// Plays the audio source of the scene object named "CallRingSound".
void PlayRingSound();
// Shows the mission controller's instruction panel; with `withText` its text becomes the
// current level's instruction first. Without a mission controller (the preview scene)
// nothing happens.
void ShowInstructionPanel(bool withText = false);
// The level's opening instruction, or nothing outside a level.
void SetInstructionText();
// Hides the parent of a call button: the panel it sits on. A button already gone (its
// scene being destroyed) is skipped.
void HideCallPanel(const engine::Ref<engine::Object>& callButton);
// The integer "Call" of the character's animator.
void SetCall(const engine::Ref<engine::Object>& character, int value);
// A chain's disable step: no further step of it runs.
void EndChain(engine::Component& chain);
// Detaches to the scene root, keeping the world pose.
void Detach(engine::Object& object);

} // namespace scenes
