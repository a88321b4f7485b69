// A scale pulse for UI objects: while enabled, the object grows to `scale` times its size and
// back, over and over, in real time; disabling puts its size back.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class ScalePulse : public Component {
public:
    double scale = 1.1;
    double half_period = 0.5;  // seconds to grow (and as many to shrink)

    void on_enable() override;
    void on_disable() override;

private:
    Vec3 rest_scale_{1};
    uint64_t tween_ = 0;
};

}  // namespace engine
