// A civilian at the accident: a while after the scene starts he runs off to `dest`, or, when
// tagged "Dead", lies dead with blood beside him.
#pragma once

#include "engine/core/component.h"

class SetCivillianDestination : public engine::Component {
public:
    engine::Ref<engine::Object> dest;

    void start() override;
    void on_disable() override;

private:
    void Begin();
};
