// The burst-tyre opening as a timed chain. The tyre and the passenger leave the car's
// hierarchy, so the disable step hides them itself.
#include "game/scenes/CutScene3.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/scenes/SceneSteps.h"

using scenes::Hide;
using scenes::Show;
using scenes::SwitchCamera;

// A step does its part and queues the next one, so a changed delay moves everything after it.
// Added up from start, the tyre comes off at 25 s, the passenger appears at 29 s, the police at 42
// s, and the doctor and call button together at 46 s. No step waits for an outside signal.
void CutScene3::start() {
    engine::set_time_scale(2);
    instance = this;
    StartGame();
}

void CutScene3::StartGame() {
    Show(Cameras.at(0));
    invoke(&CutScene3::OnCamera, 5);
}

void CutScene3::OnCamera() {
    SwitchCamera(Cameras.at(0), Cameras.at(1));
    invoke(&CutScene3::OnNextCamera, 10);
}

void CutScene3::OnNextCamera() {
    // The camera list is not in shot order: the views run 0, 1, 3, 2, 4, so both this step and the
    // next must name the same camera 3.
    SwitchCamera(Cameras.at(1), Cameras.at(3));
    invoke(&CutScene3::NextToNextCam, 8);
}

void CutScene3::NextToNextCam() {
    SwitchCamera(Cameras.at(3), Cameras.at(2));
    invoke(&CutScene3::OnTyre, 2);
}

void CutScene3::OnTyre() {
    scenes::Detach(*Tyres.at(0));
    scenes::Need(Tyres.at(0)->get_component<engine::Animator>(), "the tyre's animator")
        .set_bool("TyreOut", true);
    invoke(&CutScene3::OnPassengers, 4);
}

void CutScene3::OnPassengers() {
    Show(Passangers.at(0));
    scenes::Detach(*Passangers.at(0));
    invoke(&CutScene3::OnCutSceneCam, 3);
}

void CutScene3::OnCutSceneCam() {
    SwitchCamera(Cameras.at(2), Cameras.at(4));
    invoke(&CutScene3::OnObj, 3);
}

void CutScene3::OnObj() {
    Show(Objects.at(0));
    invoke(&CutScene3::OnObj2, 2);
}

void CutScene3::OnObj2() {
    Hide(Objects.at(0));
    Show(Objects.at(1));
    invoke(&CutScene3::OnPolice, 5);
}

void CutScene3::OnPolice() {
    Hide(Cameras.at(4));
    Show(PoliceMan);
    invoke(&CutScene3::OnDoctor, 4);
}

void CutScene3::OnDoctor() {
    Show(DoctorMan);
    scenes::PlayRingSound();
    Show(CallButton);
    // The passenger has been in view for 17 s by now, from 29 s to 46 s.
    Hide(Passangers.at(0));
}

void CutScene3::on_disable() {
    scenes::EndChain(*this);
    scenes::HideCallPanel(CallButton);
    // This also runs when the scene is hidden before OnTyre or OnPassengers was reached, so both
    // lists need at least one entry even then.
    scenes::HideIfThere(Passangers.at(0));
    scenes::HideIfThere(Tyres.at(0));
}

void CutScene3::on_destroy() {
    if (instance == this) instance = nullptr;
}
