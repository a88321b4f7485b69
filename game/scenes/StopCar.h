// A car of a cut scene that drives on its navigation path until the scene stops it.
#pragma once

#include "engine/core/component.h"
#include "engine/path/nav_move.h"

class StopCar : public engine::Component {
public:
    engine::Ref<engine::NavMove> sm;

    // Bound: where the car has to stop.
    void StopIt();

    void start() override;
};
