// The shooting opening as a timed chain; the gun fires in the physics step whenever the
// window is open and the gun is ready.
#include "game/scenes/Shooting.h"

#include "engine/core/world.h"
#include "engine/path/spline_move.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/SceneSteps.h"

using scenes::Hide;
using scenes::Show;

namespace {
// The force acts along the bullet's own forward axis, which it takes from `bulletPoint` when it is
// spawned.
constexpr double ShotForce = 6000;
constexpr double ReloadSeconds = 2.5;
} // namespace

void Shooting::start() {
    invoke(&Shooting::StartThings, 5.3);
}

void Shooting::StartThings() {
    anim->set_bool("Shoot", true);
    shooter->transform().set_position(shootPosition->transform().position());
    shooter->transform().set_rotation(shootPosition->transform().rotation());
    invoke(&Shooting::TrueShoot, 2.4);
}

void Shooting::TrueShoot() {
    shoot = true;
    // Despite its name, `delay` true means the gun is ready, so the next physics step fires the
    // first shot at once.
    delay = true;
    invoke(&Shooting::FalseShoot, 4);
}

void Shooting::FalseShoot() {
    shoot = false;
    delay = false;
    invoke(&Shooting::FalseShooter, 2);
}

void Shooting::FalseShooter() {
    Hide(shooter);
    invoke(&Shooting::OnPoliceCar, 1);
}

void Shooting::OnPoliceCar() {
    scenes::Need(car->get_component<engine::SplineMove>(), "the police car's path")
        .set_enabled(true);
    Show(policeCar);
    invoke(&Shooting::OnPoliceMan, 11.5);
}

void Shooting::OnPoliceMan() {
    Hide(effectCam);
    Show(policeMan);
    invoke(&Shooting::OnDoctorMan, 7);
}

void Shooting::OnDoctorMan() {
    Show(doctorMan);
    scenes::PlayRingSound();
    invoke(&Shooting::OnCallBt, 3);
}

// The chain's last step, 36.2 s after `start`: 5.3 + 2.4 + 4 + 2 + 1 + 11.5 + 7 + 3. Each step
// schedules the next, so changing one delay shifts all the later ones.
void Shooting::OnCallBt() {
    Show(callButton);
}

void Shooting::StopIt() {
    // With shots at about 0 and 2.5 s into the 4 s window, the second reload ends at about 5 s,
    // finds the window closed and leaves the gun unready.
    if (shoot) delay = true;
}

// Readies the gun without waiting for the reload, but only inside the window.
void Shooting::StartShooting() {
    if (shoot) delay = true;
}

void Shooting::fixed_update() {
    if (!shoot || !delay) return;
    const engine::Transform& muzzlePoint = bulletPoint->transform();
    g = engine::instantiate(bullet, muzzlePoint.position(), muzzlePoint.rotation());
    scenes::Need(g->get_component<engine::Rigidbody>(), "the bullet's rigid body")
        .add_force(g->transform().forward() * ShotForce);
    muzzle->play();
    // Cleared in the same step as the shot; otherwise a bullet would leave on every physics step
    // of the window.
    delay = false;
    invoke(&Shooting::StopIt, ReloadSeconds);
}

void Shooting::on_disable() {
    scenes::EndChain(*this);
    scenes::HideCallPanel(callButton);
}
