// The level-selection screen's hook: asks for the banner, or, when the configuration chain
// ended without adapters, creates them once.
#pragma once

#include "engine/core/component.h"

class Levelselectionprefab : public engine::Component {
public:
    void on_enable() override;
};
