// The opening of the shooting level: a gunman walks up, fires two shots in one window, runs
// off; a police car arrives, the policeman and the doctor come, the phone rings.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/fx/particle_system.h"

class Shooting : public engine::Component {
public:
    engine::Ref<engine::Object> shooter;
    engine::Template bullet;
    engine::Ref<engine::Object> bulletPoint;
    engine::Ref<engine::Object> shootPosition;
    engine::Ref<engine::ParticleSystem> muzzle;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> car, policeCar, policeMan, doctorMan, callButton, effectCam;
    engine::Ref<engine::Object> g;
    bool shoot = false;
    bool delay = false;

    void StartThings();
    void TrueShoot();
    void FalseShoot();
    void FalseShooter();
    void OnPoliceCar();
    void OnPoliceMan();
    void OnDoctorMan();
    void OnCallBt();
    // The gun is ready again 2.5 s after a shot, while the window is open.
    void StopIt();
    // Bound: the gunman's aim animation.
    void StartShooting();

    void start() override;
    void fixed_update() override;
    void on_disable() override;
};
