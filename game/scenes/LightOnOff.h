// A blinking light (a police light bar, a warning lamp): on 0.5 s, off 0.5 s.
#pragma once

#include "engine/core/component.h"
#include "engine/fx/light.h"

class LightOnOff : public engine::Component {
public:
    engine::Ref<engine::Light> light;

    void LightOn();
    void LightOff();

    void on_enable() override;
    void on_disable() override;
};
