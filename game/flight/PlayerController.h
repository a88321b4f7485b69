// The flying body's input mapping: every frame the on-screen stick ("Mouse X" left-right,
// "Mouse Y" down-up) goes to the flight model as roll and pitch, turn and added speed.
#pragma once

#include "engine/core/component.h"

class FlightSystem;

class PlayerController : public engine::Component {
public:
    engine::Ref<FlightSystem> flight;
    bool Active = true;
    bool SimpleControl = false;
    // The flight model's direct velocity as it was at start, restored out of simplified handling.
    bool directVelBack = true;

    void start() override;
    void update() override;
};
