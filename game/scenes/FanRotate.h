// A spinning prop (a fan, a wheel): a fixed turn each frame about one of its own axes.
#pragma once

#include "engine/core/component.h"

class FanRotate : public engine::Component {
public:
    double speed = 0;   // degrees per frame
    int RotateAxis = 0; // 2 forward, 1 up, anything else right

    void update() override;
};
