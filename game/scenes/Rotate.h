// A prop that turns about the world's up axis at 100 degrees per second (a beacon, a sign).
#pragma once

#include "engine/core/component.h"

class Rotate : public engine::Component {
public:
    engine::Vec3 angle{0};

    void start() override;
    void update() override;
};
