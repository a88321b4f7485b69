// The base of the collision shapes. A collider is solid or a trigger (`is_trigger`); it
// belongs to the nearest rigid body on its object or a parent (a compound body), else to the
// nearest character controller, else it is static. Its settings may change at any time: each
// setter reports the change, and the physics world brings only the changed colliders in line
// before its next step, together with those whose object moved or scaled.
//
// A collider takes part while it is live (enabled, object active in the hierarchy). Disabling,
// deactivating or destroying it takes it out of the world at once: its overlaps are dropped
// without trigger-exit calls, and enter fires again if it comes back inside.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderEntry;
}

// The shape a collider describes, in its object's own space before scaling.
struct ColliderShape {
    enum class Kind { box, sphere, capsule } kind = Kind::box;
    Vec3 size{1};        // box: full extents
    double radius = 0.5; // sphere and capsule
    double height = 2;   // capsule: end to end, caps included
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
public:
    bool is_trigger() const { return is_trigger_; }
    void set_trigger(bool trigger);
    // The offset of the shape in the object's own space.
    const Vec3& center() const { return center_; }
    void set_center(const Vec3& center);

    // The rigid body this collider moves with; null for static colliders.
    Rigidbody* attached_rigidbody() const;
    virtual ColliderShape shape() const = 0;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

protected:
    // A collider that moves its own object (a character controller) takes part as a moving
    // body even without a rigid body.
    virtual bool moves_itself() const { return false; }
    // A setting changed: the physics world looks at this collider again before its next step.
    void changed();

private:
    friend class PhysicsWorld;
    physics_detail::ColliderEntry* entry_ = nullptr;
    bool is_trigger_ = false;
    Vec3 center_{0};
};

}  // namespace engine
