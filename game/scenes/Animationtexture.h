// A scrolling texture (water, a conveyor, a road sign) on its object's renderer.
#pragma once

#include "engine/core/component.h"

class Animationtexture : public engine::Component {
public:
    engine::Vec2 Animationspeed{-0.5, 0};
    engine::Vec2 uvOffset{0, 0};

    void late_update() override;
};
