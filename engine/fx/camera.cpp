/*
 * Ranks the current world's live cameras and projects world points onto a camera's view.
 */
#include "engine/fx/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"

namespace engine {

namespace {
uint64_t g_enable_counter = 0;
}

// Enabling again takes a new, higher number, which moves the camera after others of equal depth.
void Camera::on_enable() { enabled_order_ = ++g_enable_counter; }

std::vector<Camera*> Camera::drawing_order() {
    if (!World::has_current()) return {};
    std::vector<Camera*> out = World::current().live_components<Camera>();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->enabled_order_ < b->enabled_order_;
    });
    return out;
}

Camera* Camera::main() {
    auto order = drawing_order();
    return order.empty() ? nullptr : order.back();
}

Vec3 Camera::world_to_view(const Vec3& world, double aspect) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const double half = std::tan(field_of_view * std::numbers::pi / 360);
    // Points level with or behind the camera skip the perspective division and return x and y as
    // 0; callers must check z.
    if (local.z <= 0) return {0, 0, local.z};
    return {local.x / (local.z * half * aspect), local.y / (local.z * half), local.z};
}

}  // namespace engine
