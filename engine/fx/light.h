// A light the window lights the scene with; enabling and disabling the component switches it.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui.h"

namespace engine {

enum class LightType { directional, point, spot };

class Light : public Component {
public:
    LightType type = LightType::point;
    Color color;
    double intensity = 1;
    double range = 10;        // point and spot
    double spot_angle = 30;   // degrees, spot
};

}  // namespace engine
