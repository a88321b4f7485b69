// On the hold-to-move button: a hidden button cannot leave the craft moving.
#pragma once

#include "engine/core/component.h"

class VT_FlyingCarController;

class FlyInputDisable : public engine::Component {
public:
    engine::Ref<VT_FlyingCarController> flyController;

    void on_disable() override;
};
