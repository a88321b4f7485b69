// The opening of the road-accident level: two cars set off through town, civilians run to
// the crash, the police arrive and the doctor is called (no ringing in this one).
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

#include <vector>

class CutScene2 : public engine::Component {
public:
    static inline engine::Instance<CutScene2> instance;

    engine::Ref<engine::Object> FadeinPannel;
    std::vector<engine::Ref<engine::Object>> Cars;
    std::vector<engine::Ref<engine::Object>> Cameras;
    std::vector<engine::Ref<engine::Object>> Civilian;
    engine::Ref<engine::Object> DoctorMan, PoliceMan, CallButton;

    // Bound: the first civilian's signal; starts the sequence.
    void SartMoving();

    void start() override;
    void on_destroy() override;

private:
    engine::Routine Moving();
};
