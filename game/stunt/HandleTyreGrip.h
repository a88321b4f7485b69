// On each stunt car: sideways grip and a speed-proportional downforce in its first moments,
// and extra gravity from then on, whenever the component is enabled; "stunt_on" zones switch
// it off so the jumps fly under plain gravity.
#pragma once

#include "engine/core/component.h"

class HandleTyreGrip : public engine::Component {
public:
    float tireGrip = 1000;
    float downforce = 55000;
    // Seconds of frame time the component has run in total. Never reset, on purpose: the
    // grip phase is the car's first 0.3 s of run time, not the start of each enabled span.
    float airTime = 0;
    float xVel = 0;
    float zVel = 0;

    void start() override;
    void update() override;
    void fixed_update() override;
};
