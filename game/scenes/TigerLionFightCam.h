// The fight camera: it stays put and keeps both fighters in view by facing its target.
#pragma once

#include "engine/core/component.h"

class TigerLionFightCam : public engine::Component {
public:
    engine::Ref<engine::Object> camTarget;

    void update() override;
};
