// A cut-scene camera that glides forward, stops, glides again, and turns from one target
// to the next of its list as the scene goes on (five targets).
#pragma once

#include "engine/core/component.h"

#include <vector>

class CameraEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> targets;
    bool forward = false;
    int count = 0;

    void start() override;
    void update() override;
    void on_disable() override;

private:
    engine::Routine Filming();
};
