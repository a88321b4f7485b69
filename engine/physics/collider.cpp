// Colliders join the physics world while they are live.
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Searches from the collider's own object upwards and takes the first live body. One that is not
// live is passed over, so a live body on a parent can take its place.
Rigidbody* Collider::attached_rigidbody() const {
    for (const Object* o = &object(); o; o = o->parent())
        for (Rigidbody* rb : o->get_components<Rigidbody>())
            if (rb->is_live()) return rb;
    return nullptr;
}

void Collider::set_trigger(bool trigger) {
    is_trigger_ = trigger;
    changed();
}

void Collider::set_center(const Vec3& center) {
    center_ = center;
    changed();
}

void Collider::changed() {
    // Without an entry the collider is not in the physics world, so a setter only stores its
    // value.
    if (entry_) physics_world(object().world()).collider_changed(*this);
}

void Collider::on_enable() { physics_world(object().world()).add(*this); }

void Collider::on_disable() {
    // Looks the system up and skips the removal when the world has none.
    if (auto* p = object().world().get_system<PhysicsWorld>()) p->remove(*this);
}

void Collider::on_destroy() {
    if (auto* p = object().world().get_system<PhysicsWorld>()) p->remove(*this);
}

}  // namespace engine
