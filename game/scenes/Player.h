// A simple body driven by the "Vertical" and "Horizontal" axes (keyboard or joystick).
#pragma once

#include "engine/core/component.h"

class Player : public engine::Component {
public:
    double moveSpeed = 20;
    double rotationSpeed = 30;

    void update() override;
};
