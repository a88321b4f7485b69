// A shine that sweeps across a UI image while it is shown: the shader's "_TimeController"
// runs from `Min` to `Max` over `shiningTime`, then the shine is off for 0.1 s and starts
// again. The material is the image's; an image without one gets a "UI/Shine" material.
#pragma once

#include "engine/core/component.h"
#include "engine/fx/material.h"

class ShiningItem : public engine::Component {
public:
    double shiningTime = 1;
    double width = 0.2;
    double Max = 1;
    double Min = 0;
    engine::MaterialRef material;

    void on_enable() override;

private:
    engine::Routine Shine();
};
