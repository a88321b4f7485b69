// A prop that spins about any of its own axes at `speed` degrees per second.
#pragma once

#include "engine/core/component.h"

class rotation1 : public engine::Component {
public:
    bool x = false, y = false, z = false;
    double speed = 5;

    void update() override;
};
