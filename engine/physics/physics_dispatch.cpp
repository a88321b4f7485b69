// Turning Bullet's contact manifolds into trigger and collision hooks: this step's
// overlapping pairs against the last step's.
#include <functional>

#include "engine/physics/internal/bullet_world.h"

namespace engine {

using physics_detail::BodyEntry;
using physics_detail::ColliderEntry;
using physics_detail::PairKey;
using physics_detail::kBodyObject;
using physics_detail::kColliderObject;
using physics_detail::Overlap;

namespace {

void call_hooks(Object& target, const char* hook, const std::function<void(Component&)>& fn) {
    if (target.is_destroying()) return;
    const auto& components = target.components();
    // The count is fixed before the first hook runs. Access by index also stays valid if a hook
    // adds a component and the vector reallocates.
    const size_t n = components.size();
    // Components added by a hook wait for the next step; none are erased before the sweep.
    for (size_t i = 0; i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->is_destroying()) continue;
        World::guard(c, hook, [&] { fn(*c); });
    }
}

}  // namespace

PhysicsWorld::Impl::ColliderEntry* PhysicsWorld::Impl::entry_of(const btCollisionObject* o,
                                                                  int child) const {
    // The user index says which record the user pointer holds, so it must be checked before the
    // cast.
    if (o->getUserIndex() == kColliderObject)
        return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    if (child >= 0 && child < static_cast<int>(b->solids.size())) return b->solids[child];
    // Without a usable child index, the collider is certain only if the body has a single solid.
    // With three solids and child -1 the result is null, and gather skips the contact.
    return b->solids.size() == 1 ? b->solids[0] : nullptr;
}

// Rebuilds the list of touching pairs from Bullet's manifolds. Contacts are sorted by collider,
// not by Bullet object, so one manifold of a compound body can yield several pairs.
void PhysicsWorld::Impl::gather() {
    current.clear();
    std::unordered_map<PairKey, size_t, physics_detail::PairHash> index;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // A manifold also keeps points that are close but still apart; a distance of exactly 0
            // counts as touching.
            if (pt.getDistance() > 0) continue;
            ColliderEntry* e0 = entry_of(m->getBody0(), pt.m_index0);
            ColliderEntry* e1 = entry_of(m->getBody1(), pt.m_index1);
            if (!e0 || !e1 || e0 == e1) continue;
            const bool trigger = e0->collider->is_trigger() || e1->collider->is_trigger();
            // A solid pair needs at least one dynamic body: a kinematic body against a static
            // collider reports nothing. Trigger pairs have no such condition.
            if (!trigger && !(e0->body && e0->body->dynamic()) && !(e1->body && e1->body->dynamic()))
                continue;
            // Ordering the two by address gives a pair the same key whichever way round Bullet
            // lists it, so it is found again in the previous step's set.
            const bool swapped = e1 < e0;
            const PairKey key = swapped ? PairKey{e1, e0} : PairKey{e0, e1};
            // Maps the pair to its position in current, so further contacts join the same Overlap.
            auto [it, fresh] = index.try_emplace(key, current.size());
            if (fresh) current.push_back({key, trigger, {}});
            Overlap& o = current[it->second];
            // At most four contacts are kept for a solid pair; a trigger pair keeps none.
            if (!trigger && o.contacts.size() < 4) {
                // The normal on body 1 points towards body 0.
                const Vec3 n = to_vec(pt.m_normalWorldOnB);
                o.contacts.push_back({to_vec(pt.getPositionWorldOnB()), swapped ? -n : n,
                                      double(pt.getDistance())});
            }
        }
    }
}

// ---- Impl: hooks ----

void PhysicsWorld::Impl::dispatch() {
    enum class Kind { enter, stay, exit, collide };
    struct Event {
        Kind kind;
        ColliderEntry* a;
        ColliderEntry* b;
        Ref<Collider> ra, rb;
        std::vector<ContactPoint> contacts;
    };
    // Events are collected in full before any hook runs, so hooks that change the physics world
    // cannot disturb the loops over current and previous.
    std::vector<Event> events;
    decltype(previous) next;
    for (Overlap& o : current) {
        const bool was = previous.contains(o.key);
        if (o.trigger)
            events.push_back({was ? Kind::stay : Kind::enter, o.key.a, o.key.b, o.key.a->ref,
                              o.key.b->ref, {}});
        else if (!was)
            events.push_back({Kind::collide, o.key.a, o.key.b, o.key.a->ref, o.key.b->ref,
                              std::move(o.contacts)});
        // Solid pairs are recorded too. One that stays in touch raises no further event, but must
        // be remembered or it would count as a new collision next step.
        next.insert(o.key);
    }
    // Pairs that have parted. Only those with a trigger raise an exit; solid ones are dropped
    // silently.
    for (const PairKey& k : previous)
        if (!next.contains(k) && (k.a->collider->is_trigger() || k.b->collider->is_trigger()))
            events.push_back({Kind::exit, k.a, k.b, k.a->ref, k.b->ref, {}});
    // Replaced before the hooks run, because assigning it afterwards would overwrite whatever a
    // hook's removal of a collider changes in previous.
    previous = std::move(next);
    current.clear();

    // A hook may remove either collider (deactivate, disable, destroy): check before each call.
    auto valid = [](const Ref<Collider>& r, const ColliderEntry* e) {
        const Collider* c = r.get();
        // The entry pointer is only compared, not followed, since the entry may be gone by now. A
        // mismatch means the collider has left its entry since the event was made.
        return c && c->entry_ == e && !c->is_destroying();
    };
    auto velocity_of = [](const ColliderEntry* e) {
        // Uses the speed from before the step, as the solver has already altered the current one.
        // A car moving at 10 along x into a wall receives -10, and the wall's side receives 10.
        return e->body ? e->body->velocity_before_step : Vec3(0);
    };
    for (Event& ev : events) {
        for (int side = 0; side < 2; ++side) {
            ColliderEntry* self = side ? ev.b : ev.a;
            ColliderEntry* other = side ? ev.a : ev.b;
            const Ref<Collider>& self_ref = side ? ev.rb : ev.ra;
            const Ref<Collider>& other_ref = side ? ev.ra : ev.rb;
            if (!valid(self_ref, self) || !valid(other_ref, other)) break;
            // Hooks run on the collider's own object and on its rigid body's object, so a body
            // hears about its child colliders. When both are the same object, the second is
            // cleared to avoid calling its hooks twice.
            Object* targets[2] = {&self->collider->object(),
                                  self->body ? &self->body->rb->object() : nullptr};
            if (targets[1] == targets[0]) targets[1] = nullptr;
            Collision collision;
            if (ev.kind == Kind::collide) {
                collision.collider = other->collider;
                collision.rigidbody = other->body ? other->body->rb : nullptr;
                collision.relative_velocity = velocity_of(other) - velocity_of(self);
                // Copied, not moved, because the second side needs the contacts as well, with the
                // normals turned round.
                collision.contacts = ev.contacts;
                if (side)
                    for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
            }
            for (Object* target : targets) {
                if (!target) continue;
                // Checked again for each target, since the hooks on the first may have removed
                // either collider.
                if (!valid(self_ref, self) || !valid(other_ref, other)) break;
                Collider& o = *other->collider;
                switch (ev.kind) {
                    case Kind::enter:
                        call_hooks(*target, "on_trigger_enter",
                                   [&](Component& c) { c.on_trigger_enter(o); });
                        break;
                    case Kind::stay:
                        call_hooks(*target, "on_trigger_stay",
                                   [&](Component& c) { c.on_trigger_stay(o); });
                        break;
                    case Kind::exit:
                        call_hooks(*target, "on_trigger_exit",
                                   [&](Component& c) { c.on_trigger_exit(o); });
                        break;
                    case Kind::collide:
                        call_hooks(*target, "on_collision_enter",
                                   [&](Component& c) { c.on_collision_enter(collision); });
                        break;
                }
            }
        }
    }
}

}  // namespace engine
