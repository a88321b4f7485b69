// Puts its object at a fixed place whenever it is shown.
#pragma once

#include "engine/core/component.h"

class SetRoboPos : public engine::Component {
public:
    engine::Ref<engine::Object> roboPos;

    void on_enable() override;
};
