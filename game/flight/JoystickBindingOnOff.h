// On an on-screen joystick: the stick drives its axes only while it is shown, so a hidden
// flight stick leaves the driving axes alone.
#pragma once

#include "engine/core/component.h"

class JoystickBindingOnOff : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;
};
