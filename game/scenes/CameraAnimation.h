// A ride-along camera mount: the scene hands the camera to an animated object, which then
// carries it.
#pragma once

#include "engine/core/component.h"

class CameraAnimation : public engine::Component {
public:
    engine::Ref<engine::Object> ThisCamera;

    // Bound in the scene.
    void CameraAnim();
};
