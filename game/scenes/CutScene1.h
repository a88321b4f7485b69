// The opening of the electric-fire level: sparks at a transformer, a blast, fire, police
// cars arriving; after the fade the doctor's phone rings and the call button shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

#include <vector>

class CutScene1 : public engine::Component {
public:
    static inline engine::Instance<CutScene1> instance;

    std::vector<engine::Ref<engine::Object>> CutSceneCameras;
    engine::Ref<engine::Object> SparkParticle, BlastParticle, fireparticle, PoliceCars,
        FadeInPannel, Police, PoliceMan, DoctorMan, CallButton;

    void Working();
    void OnCamera();
    void OnParticles();
    void OffParticles();
    void OnParticlesAgain();
    void CutSceneCam();
    void CutSceneCam2();
    void OnBlastParticles();
    void OnFireParticles();
    void OnPoliceCars();
    // Bound: the police car's arrival.
    void PlayerOn();
    void OnDoctor();
    void OnCallBt();

    void start() override;
    void on_disable() override;
    void on_destroy() override;
};
