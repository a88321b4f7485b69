// The electric-fire opening as a timed chain; it waits at OnPoliceCars for the scene's
// police car to arrive (PlayerOn).
#include "game/scenes/CutScene1.h"

#include "engine/core/world.h"
#include "game/scenes/SceneSteps.h"

using scenes::Hide;
using scenes::Show;
using scenes::SwitchCamera;

// A step shows or hides its objects and then queues the next with invoke, so the delays add up:
// the second camera comes on at 10 s, the third at 23 s, the blast at 36 s and the police cars at
// 40 s. OnPoliceCars queues nothing, and the chain goes on only once PlayerOn is called. Counted
// from that call, the doctor appears after 10 s and the call button after 20 s.
void CutScene1::start() {
    engine::set_time_scale(2);
    instance = this;
    Working();
}

void CutScene1::Working() {
    Show(CutSceneCameras.at(0));
    invoke(&CutScene1::OnCamera, 10);
}

void CutScene1::OnCamera() {
    SwitchCamera(CutSceneCameras.at(0), CutSceneCameras.at(1));
    invoke(&CutScene1::OnParticles, 2);
}

void CutScene1::OnParticles() {
    Show(SparkParticle);
    invoke(&CutScene1::OffParticles, 7);
}

void CutScene1::OffParticles() {
    Hide(SparkParticle);
    invoke(&CutScene1::OnParticlesAgain, 1);
}

void CutScene1::OnParticlesAgain() {
    Show(SparkParticle);
    invoke(&CutScene1::CutSceneCam, 3);
}

void CutScene1::CutSceneCam() {
    SwitchCamera(CutSceneCameras.at(1), CutSceneCameras.at(2));
    invoke(&CutScene1::CutSceneCam2, 5);
}

void CutScene1::CutSceneCam2() {
    SwitchCamera(CutSceneCameras.at(2), CutSceneCameras.at(3));
    invoke(&CutScene1::OnBlastParticles, 8);
}

void CutScene1::OnBlastParticles() {
    Show(BlastParticle);
    invoke(&CutScene1::OnFireParticles, 2);
}

void CutScene1::OnFireParticles() {
    Show(fireparticle);
    Hide(BlastParticle);
    invoke(&CutScene1::OnPoliceCars, 2);
}

void CutScene1::OnPoliceCars() {
    Hide(CutSceneCameras.at(3));
    Show(PoliceCars);
}

void CutScene1::PlayerOn() {
    Show(FadeInPannel);
    // The list needs five cameras, since at() throws on a shorter one.
    Hide(CutSceneCameras.at(4));
    Show(Police);
    invoke(&CutScene1::OnDoctor, 10);
}

void CutScene1::OnDoctor() {
    Show(DoctorMan);
    scenes::PlayRingSound();
    invoke(&CutScene1::OnCallBt, 10);
}

void CutScene1::OnCallBt() {
    Show(CallButton);
}

void CutScene1::on_disable() {
    scenes::EndChain(*this);
    scenes::HideCallPanel(CallButton);
}

void CutScene1::on_destroy() {
    // If a later copy has already put itself in instance, its entry must stay.
    if (instance == this) instance = nullptr;
}
