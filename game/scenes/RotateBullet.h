// A spinning projectile.
#pragma once

#include "engine/core/component.h"

class RotateBullet : public engine::Component {
public:
    void update() override;
};
