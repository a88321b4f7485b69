// The opening of the car-crash level: two drivers, one car speeding through a junction into
// another (the crash trigger `Hitcar` dents it), the police, the doctor's phone.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/fx/material.h"

#include <string>
#include <vector>

class CutScene4 : public engine::Component {
public:
    static inline engine::Instance<CutScene4> instance;

    std::vector<engine::Ref<engine::Object>> Drivers;
    std::vector<engine::Ref<engine::Object>> cars;
    std::vector<engine::Ref<engine::Object>> Cameras;
    engine::Ref<engine::Object> DoctorMan, PoliceMan, CallButton;
    engine::Ref<engine::AudioSource> crashSound;
    engine::MaterialRef carMat;
    std::string normalTexture, breakTexture;

    void StartGame();
    void NextCamera();
    void NextToNextCam();
    void OnDrivers();
    void OnCar();
    void OnPolice();
    void OnDoctor();
    void OnCallBt();
    // Bound: the speeding car nears the junction.
    void PlayCrashSound();
    void PlayCrash();

    void start() override;
    void on_disable() override;
    void on_destroy() override;
};
