// The car-crash opening as a timed chain; the crash sound is started by the car's path.
#include "game/scenes/CutScene4.h"

#include "engine/core/world.h"
#include "engine/path/spline_move.h"
#include "game/scenes/SceneSteps.h"

using scenes::Hide;
using scenes::Show;
using scenes::SwitchCamera;

// The main chain runs from StartGame to OnCallBt, each step queuing the next: the moving car
// appears at 18 s, the police at 28 s, the doctor at 35 s and the call button at 38 s. The crash
// sound has a timer of its own, started by PlayCrashSound, so changing the chain's delays does not
// move it.
void CutScene4::start() {
    engine::set_time_scale(2);
    instance = this;
    StartGame();
}

void CutScene4::StartGame() {
    Show(Cameras.at(0));
    // The car begins undamaged, whatever texture the material held before.
    carMat->set_main_texture(normalTexture);
    invoke(&CutScene4::NextCamera, 5);
}

void CutScene4::NextCamera() {
    SwitchCamera(Cameras.at(0), Cameras.at(1));
    invoke(&CutScene4::NextToNextCam, 3);
}

void CutScene4::NextToNextCam() {
    SwitchCamera(Cameras.at(1), Cameras.at(2));
    invoke(&CutScene4::OnDrivers, 5);
}

void CutScene4::OnDrivers() {
    // A missing first driver is skipped and the chain goes on, but the list itself must not be
    // empty.
    if (engine::Object* driver = Drivers.at(0).get()) driver->set_active(false);
    SwitchCamera(Cameras.at(2), Cameras.at(3));
    invoke(&CutScene4::OnCar, 5);
}

void CutScene4::OnCar() {
    Hide(Cameras.at(3));
    Show(cars.at(2));
    scenes::Need(cars.at(2)->get_component<engine::SplineMove>(), "the car's path").start_move();
    Show(Cameras.at(4));
    invoke(&CutScene4::OnPolice, 10);
}

void CutScene4::OnPolice() {
    Hide(Cameras.at(4));
    Show(PoliceMan);
    invoke(&CutScene4::OnDoctor, 7);
}

void CutScene4::OnDoctor() {
    Show(DoctorMan);
    scenes::PlayRingSound();
    invoke(&CutScene4::OnCallBt, 3);
}

void CutScene4::OnCallBt() {
    Show(CallButton);
}

void CutScene4::PlayCrashSound() {
    // The signal comes ahead of the impact, so the sound waits 3 s.
    invoke(&CutScene4::PlayCrash, 3);
}

void CutScene4::PlayCrash() {
    crashSound->play();
}

void CutScene4::on_disable() {
    scenes::EndChain(*this);
    scenes::HideCallPanel(CallButton);
}

void CutScene4::on_destroy() {
    if (instance == this) instance = nullptr;
}
