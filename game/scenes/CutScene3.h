// The opening of the burst-tyre level: a car loses a wheel on the highway, a passenger is
// thrown out, the police arrive and the doctor's phone rings.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

#include <vector>

class CutScene3 : public engine::Component {
public:
    static inline engine::Instance<CutScene3> instance;

    std::vector<engine::Ref<engine::Object>> Cameras;
    std::vector<engine::Ref<engine::Object>> Passangers;
    engine::Ref<engine::Object> PoliceMan, DoctorMan;
    std::vector<engine::Ref<engine::Object>> Tyres;
    std::vector<engine::Ref<engine::Object>> Objects;
    engine::Ref<engine::Object> CallButton;

    void StartGame();
    void OnCamera();
    void OnNextCamera();
    void NextToNextCam();
    void OnTyre();
    void OnPassengers();
    void OnCutSceneCam();
    void OnObj();
    void OnObj2();
    void OnPolice();
    void OnDoctor();

    void start() override;
    void on_disable() override;
    void on_destroy() override;
};
