// The animal-shot camera: it drifts in on the animal, stops on the hunter, then rushes in
// fast with its lens effect (child 0) on.
#pragma once

#include "engine/core/component.h"

#include <vector>

class AnimalShootCamera : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> targets;
    bool forward = false;
    int count = 0;
    double speed = 0;

    void ForwardFalse();
    void ForwardTrue();
    void AgainFalse();

    void start() override;
    void update() override;
    void on_disable() override;
};
