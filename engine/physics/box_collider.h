// A box: ground, buildings, ramps, car bodies and most trigger zones.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 size{1};  // full extents along the object's axes

    ColliderShape shape() const override;
};

}  // namespace engine
