// The dog-accident camera: a short slide to its left, then it leaves the dog's rig and stays
// where it is, facing its target.
#pragma once

#include "engine/core/component.h"

class DogCam : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool left = false;

    void start() override;
    void update() override;
    void on_disable() override;

private:
    engine::Routine Filming();
};
