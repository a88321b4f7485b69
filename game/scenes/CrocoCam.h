// The crocodile-accident camera: it backs away, waits, closes in again, facing its target.
#pragma once

#include "engine/core/component.h"

class CrocoCam : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool back = false;
    bool forward = false;

    void start() override;
    void update() override;

private:
    engine::Routine Filming();
};
