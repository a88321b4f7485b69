// The turntable camera: every physics step it faces the model and steps sideways, so it
// circles the vehicle on show.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class VT_SelectionCam : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    double speed = 0.05;

    void fixed_update() override;
};
