// On the task marker: as soon as the marker shows it removes the marker of the finished step
// and points the robot's and the ambulance's guide arrows at itself. `once` makes the robot's
// arrival count a single time.
#pragma once

#include "engine/core/component.h"

class WorkingCheck : public engine::Component {
public:
    bool once = false;

    void on_enable() override;
};
