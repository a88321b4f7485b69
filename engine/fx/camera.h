// A camera. The one showing is the live camera (enabled, on an active object) with the
// highest depth; among equal depths the one enabled last, as it draws over the others.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui.h"

namespace engine {

class Camera : public Component {
public:
    double field_of_view = 60;  // vertical, degrees
    double near_clip = 0.3;
    double far_clip = 1000;
    double depth = 0;
    Color background{0.19, 0.3, 0.47, 1};

    // The camera showing now in the current world; null when none is live.
    static Camera* main();
    // Live cameras in drawing order: lowest depth first, equal depths by enable order.
    static std::vector<Camera*> drawing_order();

    // The world point's position on this camera's view: x, y in -1..1 across the view
    // (aspect `aspect` = width / height), z the distance along the view axis.
    Vec3 world_to_view(const Vec3& world, double aspect = 16.0 / 9.0) const;

    void on_enable() override;

private:
    uint64_t enabled_order_ = 0;
};

}  // namespace engine
