// Puts a camera at a fixed pose each time its object is shown (one pose per vehicle set).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class VT_VehicleCamPos : public engine::Component {
public:
    engine::Ref<engine::Object> cam;
    engine::Ref<engine::Object> camPos;

    void on_enable() override;
};
