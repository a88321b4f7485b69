// The opening of the heart-attack level: three people talk in the street, one collapses,
// the others check on him, and the doctor's phone rings.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

#include <vector>

class CutScene5 : public engine::Component {
public:
    static inline engine::Instance<CutScene5> instance;

    std::vector<engine::Ref<engine::Object>> Characters;
    std::vector<engine::Ref<engine::Object>> Cameras;
    engine::Ref<engine::Object> DoctorMan, PoliceMan, CallButton;
    engine::Ref<engine::Object> heartattckman, orgman;

    void Working();
    void OnCamera();
    void NextCamera();
    // Bound: the man's talking animation ends.
    void HeartAttack();
    void OnHeartCamera();
    void SetCharacterAnim();
    void OnDoctor();
    void OnCallBt();

    void start() override;
    void on_disable() override;
    void on_destroy() override;
};
