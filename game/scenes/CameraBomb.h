// The missile-attack camera: it waits, then flies towards its current target (the missile
// the scene hands it) and stops 5 units short, always turned to face it.
#pragma once

#include "engine/core/component.h"

#include <vector>

class CameraBomb : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> targets;
    int count = 0;
    bool forward = false;

    void start() override;
    void update() override;
    void on_disable() override;

private:
    engine::Routine Approach();
};
