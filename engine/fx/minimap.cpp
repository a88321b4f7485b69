/*
 * Places live markers on a map centred on the target. icons() passes each marker's position
 * through to_map(), drops those beyond the edge and works out the icon's turn and size; both share
 * heading_of(), so the map and its icons turn alike.
 */
#include "engine/fx/minimap.h"

#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/fx/minimap_marker.h"

namespace engine {

namespace {

// Heading about the world up axis, degrees clockwise from +z seen from above.
double heading_of(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * 180 / std::numbers::pi;
}

}  // namespace

Vec2 Minimap::to_map(const Vec3& world) const {
    Object* centre = target.get();
    if (!centre || world_radius <= 0) return {0, 0};
    const Vec3 d = world - centre->transform().position();
    Vec2 p{d.x / world_radius, d.z / world_radius};
    if (rotate_with_target) {
        // Turn the world so the target's forward points up the map.
        const double a = heading_of(centre->transform()) * std::numbers::pi / 180;
        // A target facing +x has heading 90, so a point ahead at (0.5, 0) becomes (0, 0.5), up the
        // map.
        p = {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
    }
    return p;
}

std::vector<MinimapIcon> Minimap::icons() const {
    std::vector<MinimapIcon> out;
    if (!World::has_current()) return out;
    Object* centre = target.get();
    const double map_turn = rotate_with_target && centre ? heading_of(centre->transform()) : 0;
    for (MinimapMarker* m : World::current().live_components<MinimapMarker>()) {
        const Vec2 p = to_map(m->transform().position());
        // The map is square: a marker at (0.9, 0.9) stays, though farther away than world_radius.
        if (std::abs(p.x) > 1 || std::abs(p.y) > 1) continue;
        // Relative to the turned map: heading 120 on a map turned 90 gives 30.
        const double turn = m->rotate_with_object ? heading_of(m->transform()) - map_turn : 0;
        out.push_back({m, p, turn, icon_size * m->size});
    }
    return out;
}

}  // namespace engine
