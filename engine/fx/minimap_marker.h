// An icon on the minimap for its object: a sprite, a colour and a size, shown while the
// component is live.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui.h"

namespace engine {

class MinimapMarker : public Component {
public:
    std::string icon;
    Color color;
    double size = 1;  // multiplies the minimap's icon size
    // Turn the icon with the object's heading.
    bool rotate_with_object = false;
};

}  // namespace engine
