// A box: ground, buildings, ramps, car bodies and most trigger zones.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full extents along the object's axes.
    const Vec3& size() const { return size_; }
    void set_size(const Vec3& size);

    ColliderShape shape() const override;

private:
    Vec3 size_{1};
};

}  // namespace engine
