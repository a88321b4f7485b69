// The minimap: a top-down view centred on a followed object, showing the markers of live
// objects around it. Switching it on and off is showing its object (or enabling it).
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class MinimapMarker;

struct MinimapIcon {
    MinimapMarker* marker;
    Vec2 position;     // -1..1 across the map, +y up the map
    double rotation;   // degrees clockwise on the map
    double size;       // reference pixels
};

class Minimap : public Component {
public:
    // The object the map centres on (the player).
    Ref<Object> target;
    double world_radius = 100;  // world units from the centre to the map's edge
    double icon_size = 32;      // reference pixels of a size-1 marker
    // Turn the map with the target's heading (its forward is up the map).
    bool rotate_with_target = true;

    // Where a world point lies on the map (centre (0, 0) when no target).
    Vec2 to_map(const Vec3& world) const;
    // The live markers of the current world inside the map, for the window to draw.
    std::vector<MinimapIcon> icons() const;
};

}  // namespace engine
