// On each vehicle: when it shows in a rescue level, the vehicle minimap centres on it.
#pragma once

#include "engine/core/component.h"

class AssignMapTarget : public engine::Component {
public:
    void on_enable() override;
};
