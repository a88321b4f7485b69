// The physics world on Bullet: keeping Bullet objects in line with the engine's objects,
// stepping and writing poses back. Hooks are in physics_dispatch.cpp, queries in
// physics_queries.cpp.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/bullet_world.h"

namespace engine {

using physics_detail::BodyEntry;
using physics_detail::ColliderEntry;
using physics_detail::kBodyObject;
using physics_detail::kColliderObject;
using physics_detail::kMovingGroup;
using physics_detail::kStaticGroup;
using physics_detail::Overlap;
using physics_detail::PairKey;
using Place = ColliderEntry::Place;

namespace {

constexpr int kEverything = kStaticGroup | kMovingGroup;
// Rigid bodies sleep below these speeds (m/s, rad/s) after two seconds of rest.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;
// Smallest half extent or radius, so a zero size or scale does not give a shape without volume.
constexpr double kMinExtent = 1e-3;

Vec3 abs_vec(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// The scale must not be negative; bring_in_line passes absolute values. A kind without a case
// gives null.
std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& d, const Vec3& s) {
    using Kind = ColliderShape::Kind;
    switch (d.kind) {
        case Kind::box: {
            // Bullet wants half sizes: a size of 2 at scale 3 gives 3.
            const Vec3 half = glm::max(abs_vec(d.size * s) * 0.5, Vec3(kMinExtent));
            return std::make_unique<btBoxShape>(to_bt(half));
        }
        case Kind::sphere: {
            // A sphere cannot be stretched, so the largest of the three scales sets its radius.
            const double r = std::max(d.radius * std::max({s.x, s.y, s.z}), kMinExtent);
            return std::make_unique<btSphereShape>(btScalar(r));
        }
        case Kind::capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const double along = s[axis];
            // The two axes across the capsule share one radius, so the larger scale wins.
            const double across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const double r = std::max(d.radius * across, kMinExtent);
            // `height` includes the round ends while Bullet takes the straight part alone. Height
            // 2 and radius 0.5 at scale 1 leave 1. A height below the two radii gives 0, which is
            // a sphere.
            const auto h = btScalar(std::max(0.0, d.height * along - 2 * r));
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(btScalar(r), h);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(btScalar(r), h);
            return std::make_unique<btCapsuleShape>(btScalar(r), h);
        }
    }
    return nullptr;
}

btTransform make_transform(const Vec3& p, const Quat& q) {
    btTransform t;
    t.setOrigin(to_bt(p));
    t.setRotation(to_bt(q));
    return t;
}

// The collider's shape pose in the world.
btTransform world_pose(const Collider& c) {
    const Transform& t = c.transform();
    return make_transform(t.transform_point(c.center()), t.rotation());
}

// The body an object belongs to, whether it is the body's own object or a separate collider under
// it. Null for colliders without a body.
BodyEntry* body_key(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<BodyEntry*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderObject)
        return static_cast<ColliderEntry*>(o->getUserPointer())->body;
    return nullptr;
}

}  // namespace

namespace physics_detail {

// Both sides must accept each other's group. Pairs within one body are then dropped, so a body's
// trigger does not overlap its own solids. Two objects without a body have equal null keys, and
// the test for null keeps them as a pair.
bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const BodyEntry* b0 = body_key(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const BodyEntry* b1 = body_key(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return !(b0 && b0 == b1);
}

void MovingObjectsWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
    moving_stale_ = true;
}

void MovingObjectsWorld::removeCollisionObject(btCollisionObject* o) {
    btDiscreteDynamicsWorld::removeCollisionObject(o);
    moving_stale_ = true;
}

// Needs its own override because Bullet's removeRigidBody takes the body out without going through
// the virtual removeCollisionObject.
void MovingObjectsWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    moving_stale_ = true;
}

// Rebuilt on first use after an add or remove. The static flag is read only then, so a flag
// changed on an object already in the world shows up here after the next add or remove.
const btAlignedObjectArray<btCollisionObject*>& MovingObjectsWorld::moving() {
    if (moving_stale_) {
        moving_.clear();
        for (int i = 0; i < m_collisionObjects.size(); ++i)
            if (!m_collisionObjects[i]->isStaticObject()) moving_.push_back(m_collisionObjects[i]);
        moving_stale_ = false;
    }
    return moving_;
}

// As Bullet's own, which skips inactive objects: static ones sleep for good.
void MovingObjectsWorld::updateAabbs() {
    // Forced updates must reach static objects too, so they go to Bullet's full walk.
    if (m_forceUpdateAllAabbs) return btDiscreteDynamicsWorld::updateAabbs();
    const btAlignedObjectArray<btCollisionObject*>& objects = moving();
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i]->isActive()) updateSingleAabb(objects[i]);
}

// Walks the moving list instead of every object in the world. The upcast gives null for plain
// collision objects, which have no velocities to save.
void MovingObjectsWorld::saveKinematicState(btScalar step) {
    const btAlignedObjectArray<btCollisionObject*>& objects = moving();
    for (int i = 0; i < objects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(objects[i]);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(step);
    }
}

}  // namespace physics_detail

Object& Collision::object() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::physics_step(double dt) { impl_->step(dt); }
void PhysicsWorld::physics_dispatch() { impl_->dispatch(); }
Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
// Only stores the value. The next sync compares it with what each body last got, then passes it on
// and wakes the dynamic ones.
void PhysicsWorld::set_gravity(const Vec3& g) { impl_->gravity = g; }
bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit,
                           double max_distance, bool hit_triggers) {
    return impl_->raycast(origin, direction, hit, max_distance, hit_triggers);
}
// Slides a sphere along the ray and reports the first surface that faces the motion; triggers do
// not stop it. `distance` is the way its centre travels. `ignore` leaves out that object and
// everything below it.
bool PhysicsWorld::sphere_cast(const Vec3& origin, double radius, const Vec3& direction, RaycastHit* hit,
                               double max_distance, const Object* ignore) {
    const double len = magnitude(direction);
    if (len < 1e-12 || !(max_distance > 0) || !(radius > 0)) return false;
    impl_->sync();
    const Vec3 to = origin + direction / len * std::min(max_distance, 1e5);
    btSphereShape sphere{btScalar(radius)};
    btTransform from_pose, to_pose;
    from_pose.setIdentity();
    to_pose.setIdentity();
    from_pose.setOrigin(to_bt(origin));
    to_pose.setOrigin(to_bt(to));
    physics_detail::SweepHit sweep;
    if (!impl_->sweep(sphere, from_pose, to_pose, ignore, &sweep)) return false;
    if (hit) {
        hit->distance = magnitude(to - origin) * sweep.fraction;
        // Steps from the centre at impact back to the touched surface. Sweeping radius 0.5 over 10
        // units of x from 0 to a wall at 5 gives fraction 0.45, distance 4.5 and normal -x, so the
        // point is at 4.5 + 0.5 = 5.
        hit->point = origin + (to - origin) * sweep.fraction - sweep.normal * radius;
        hit->normal = sweep.normal;
        // The sweep result has only a fraction and a normal, so no collider can be named; callers
        // must expect null.
        hit->collider = nullptr;
    }
    return true;
}
void PhysicsWorld::sync() { impl_->sync(); }
void PhysicsWorld::add(Collider& c) { impl_->add_collider(c); }
void PhysicsWorld::remove(Collider& c) { impl_->remove_collider(c); }
void PhysicsWorld::add(Rigidbody& rb) { impl_->add_body(rb); }
void PhysicsWorld::remove(Rigidbody& rb) { impl_->remove_body(rb); }
// Only marks the collider; the new shape or trigger state takes effect at the next sync. Nothing
// happens for a collider that is not registered.
void PhysicsWorld::collider_changed(Collider& c) {
    if (c.entry_) impl_->mark_dirty(*c.entry_);
}
// A listener already in the list is not added twice. The list holds plain pointers, so a listener
// must be removed before it is destroyed.
void PhysicsWorld::add_listener(StepListener* l) {
    if (std::find(impl_->listeners.begin(), impl_->listeners.end(), l) == impl_->listeners.end())
        impl_->listeners.push_back(l);
}
void PhysicsWorld::remove_listener(StepListener* l) { std::erase(impl_->listeners, l); }

// Finds the world's physics system, or creates and registers it on first use. The world then
// shares ownership, which keeps the returned reference valid.
PhysicsWorld& physics_world(World& world) {
    if (auto* p = world.get_system<PhysicsWorld>()) return *p;
    auto p = std::make_shared<PhysicsWorld>(world);
    world.add_system(p);
    return *p;
}

void install_physics(World& world) { physics_world(world); }

// ---- Impl: registration ----

PhysicsWorld::Impl::Impl(World& owner) : engine_world(owner) {
    world.setGravity(btVector3(0, 0, 0));  // each body gets its own (use_gravity)
    world.setForceUpdateAllAabbs(false);   // static colliders update when they move
    // Without this filter Bullet would pair a body with its own triggers.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

// Objects leave the Bullet world before the entries that own them are freed. The components live
// on, so their back pointers are cleared.
PhysicsWorld::Impl::~Impl() {
    for (auto& e : colliders) {
        if (e->object && e->group) world.removeCollisionObject(e->object.get());
        e->collider->entry_ = nullptr;
    }
    for (auto& b : bodies) {
        if (b->in_world) world.removeRigidBody(b->body.get());
        b->rb->entry_ = nullptr;
    }
}

// Adding twice does nothing. The entry starts dirty and without a shape; the next sync builds the
// shape and puts it in its place.
void PhysicsWorld::Impl::add_collider(Collider& c) {
    if (c.entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->ref = Ref<Collider>(&c);
    e->character = c.moves_itself();
    // Gives a fixed order of creation, by which sync sorts its work so that it does not depend on
    // which collider was marked first.
    e->order = next_collider_order++;
    c.entry_ = e.get();
    // Several colliders may share one transform, so the map holds a list for each. Every watch is
    // matched by an unwatch in erase_collider, and sync relies on each watched transform having a
    // list here.
    c.transform().watch();
    watchers[&c.transform()].push_back(e.get());
    mark_dirty(*e);
    colliders.push_back(std::move(e));
}

// Frees the entry, so the caller must first have taken it out of Bullet and out of the overlap
// lists. `e` must not be used afterwards.
void PhysicsWorld::Impl::erase_collider(ColliderEntry* e) {
    Transform& t = e->collider->transform();
    t.unwatch();
    auto watching = watchers.find(&t);
    std::erase(watching->second, e);
    if (watching->second.empty()) watchers.erase(watching);
    // The dirty list holds plain pointers and would otherwise keep one to the freed entry.
    if (e->dirty) std::erase(dirty, e);
    e->collider->entry_ = nullptr;
    std::erase_if(colliders, [e](const auto& p) { return p.get() == e; });
}

void PhysicsWorld::Impl::remove_collider(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e) return;
    // The order matters: detach takes the shape out of Bullet while the entry still owns it, purge
    // drops the overlaps that name the entry, and only then may it be freed.
    detach(*e);
    purge(e);
    erase_collider(e);
}

void PhysicsWorld::Impl::add_body(Rigidbody& rb) {
    if (rb.entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = &rb;
    rb.entry_ = b.get();
    // If the object already has a rigid body, the first one stays its owner.
    body_of_object.try_emplace(&rb.object(), b.get());
    bodies.push_back(std::move(b));
    // Colliders on this object and below it may now belong to the new body, so the next sync
    // checks all of them.
    owners_changed = true;
}

void PhysicsWorld::Impl::erase_body(BodyEntry* b) {
    b->rb->entry_ = nullptr;
    std::erase_if(bodies, [b](const auto& p) { return p.get() == b; });
}

void PhysicsWorld::Impl::remove_body(Rigidbody& rb) {
    BodyEntry* b = rb.entry_;
    if (!b) return;
    // Listeners are told while the body is still whole. The loop runs over a copy, so a listener
    // may unregister itself during the call.
    for (StepListener* l : std::vector<StepListener*>(listeners)) l->rigidbody_removed(rb);
    if (b->in_world) world.removeRigidBody(b->body.get());
    // Its colliders find their new place (static, another body) at the next sync; their
    // overlaps are kept, so a body that stops being simulated inside a trigger stays inside.
    for (auto& e : colliders)
        if (e->body == b) {
            // A trigger of the body has a Bullet object of its own and must leave the world
            // separately. Solids were only children of the body's compound.
            if (e->place == Place::standalone && e->group) {
                world.removeCollisionObject(e->object.get());
                e->group = 0;
            }
            e->place = Place::none;
            e->body = nullptr;
            e->pose_valid = false;
        }
    auto it = body_of_object.find(&rb.object());
    // The map may point to another body on the same object; that one must stay.
    if (it != body_of_object.end() && it->second == b) {
        body_of_object.erase(it);
        // Another rigid body on the same object takes over.
        for (auto& other : bodies)
            if (other.get() != b && &other->rb->object() == &rb.object()) {
                body_of_object[&rb.object()] = other.get();
                break;
            }
    }
    erase_body(b);
    owners_changed = true;
}

// Overlaps hold plain entry pointers on both sides of the pair, so both lists must lose them
// before the entry is freed.
void PhysicsWorld::Impl::purge(ColliderEntry* e) {
    std::erase_if(previous, [e](const PairKey& k) { return k.a == e || k.b == e; });
    std::erase_if(current, [e](const Overlap& o) { return o.key.a == e || o.key.b == e; });
}

// ---- Impl: keeping Bullet in line ----

PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::owner_of(const Object& o) const {
    // The search starts at the object itself and goes up, so the nearest body wins over one higher
    // in the hierarchy.
    for (const Object* at = &o; at; at = at->parent()) {
        auto it = body_of_object.find(at);
        if (it != body_of_object.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::Impl::detach(ColliderEntry& e) {
    if (e.place == Place::standalone && e.group) {
        world.removeCollisionObject(e.object.get());
        e.group = 0;
    }
    // The body is remembered before the fields are cleared, because a solid's compound still has
    // to be rebuilt without it.
    BodyEntry* b = e.body;
    const bool was_child = e.place == Place::compound;
    e.place = Place::none;
    e.body = nullptr;
    e.pose_valid = false;
    if (was_child && b) {
        std::erase(b->solids, &e);
        rebuild_compound(*b);  // at once: the old compound still points at this shape
    }
}

// A solid under a body becomes a child of its compound, which sync_body builds later. Triggers and
// colliders without a body get an object of their own. The entry must be detached first, or it
// would be listed twice among the solids.
void PhysicsWorld::Impl::attach(ColliderEntry& e, BodyEntry* owner) {
    e.body = owner;
    if (owner && !e.collider->is_trigger()) {
        owner->solids.push_back(&e);
        e.place = Place::compound;
        owner->compound_dirty = true;
        return;
    }
    // The object outlives a detach and is reused, which is why the flags below are cleared before
    // they are set.
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserIndex(kColliderObject);
        e.object->setUserPointer(&e);
        e.object->setFriction(0.6f);
    }
    e.object->setCollisionShape(e.shape.get());
    // Triggers follow their body and characters move by themselves, so both are kinematic; the
    // rest is static.
    const bool moving = owner || e.character;
    int flags = e.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                  btCollisionObject::CF_KINEMATIC_OBJECT |
                                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.collider->is_trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // A sleeping state keeps static objects out of updateAabbs, so whoever moves one must update
    // its bounds, as sync_standalone does.
    e.object->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The pose is set before the object is added, because Bullet computes its first bounds when
    // adding.
    e.pose = world_pose(*e.collider);
    e.pose_valid = true;
    e.object->setWorldTransform(e.pose);
    e.object->setInterpolationWorldTransform(e.pose);
    e.group = moving ? kMovingGroup : kStaticGroup;
    // Static colliders accept only the moving group, so two of them never form a pair.
    world.addCollisionObject(e.object.get(), e.group, moving ? kEverything : kMovingGroup);
    e.place = Place::standalone;
}

// Swaps in a new shape while the old one is still alive. Bullet must stop pointing at the old
// shape before this method returns and frees it.
void PhysicsWorld::Impl::rebuild_shape(ColliderEntry& e, const ColliderShape& desc,
                                       const Vec3& scale) {
    auto fresh = make_shape(desc, scale);
    fresh->setUserPointer(&e);
    e.desc = desc;
    e.scale = scale;
    if (e.place == Place::standalone) {
        e.object->setCollisionShape(fresh.get());
        if (e.group) {
            // Drops contacts cached for the old shape; they would point to surfaces that are gone.
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(
                e.object->getBroadphaseHandle(), &dispatcher);
            world.updateSingleAabb(e.object.get());
        }
    }
    // `fresh` now holds the old shape, which keeps it alive while the compound that refers to it
    // is replaced.
    std::swap(e.shape, fresh);
    if (e.place == Place::compound && e.body) rebuild_compound(*e.body);
}

// Bullet puts a body's origin at its centre of mass, so the frame is the transform shifted by
// `com`. write_back undoes this shift.
btTransform PhysicsWorld::Impl::body_frame(const BodyEntry& b) const {
    const Transform& t = b.rb->transform();
    return make_transform(t.transform_point(b.com), t.rotation());
}

// Places all solids relative to the centre of mass, creates the Bullet body on the first call and
// otherwise exchanges its shape. It also resets the values that make sync_body apply mass and pose
// again.
void PhysicsWorld::Impl::rebuild_compound(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    b.com = rb.center_of_mass;
    const Transform& t = rb.transform();
    const Vec3 origin = t.transform_point(b.com);
    const Quat inv = glm::inverse(t.rotation());
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    // Children are added in the order of `solids`. sync_body relies on this when it updates a
    // child by its index.
    for (ColliderEntry* e : b.solids) {
        // In double precision, so the pose in the body does not drift with the body's place.
        const Transform& ct = e->collider->transform();
        const Vec3 p = inv * (ct.transform_point(e->collider->center()) - origin);
        const Quat q = glm::normalize(inv * ct.rotation());
        e->pose = make_transform(p, q);
        e->pose_valid = true;
        compound->addChildShape(e->pose, e->shape.get());
    }
    // Bullet needs some shape even for a body without solids, so the entry keeps an empty one.
    btCollisionShape* shape = b.solids.empty() ? static_cast<btCollisionShape*>(&b.empty)
                                               : compound.get();
    if (!b.body) {
        // No motion state is given; sync_body and write_back carry the poses instead.
        btRigidBody::btRigidBodyConstructionInfo info(btScalar(rb.mass()), nullptr, shape);
        info.m_friction = 0.6f;
        info.m_restitution = 0;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBodyObject);
        b.body->setUserPointer(&b);
        // Otherwise adding the body would overwrite its gravity with that of the Bullet world,
        // which is zero.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
        b.body->setCollisionShape(shape);
        if (b.in_world)
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(
                b.body->getBroadphaseHandle(), &dispatcher);
    }
    if (b.in_world) world.updateSingleAabb(b.body.get());
    // The old compound is freed here, after the body has switched to the new one.
    b.compound = std::move(compound);
    b.compound_dirty = false;
    b.mass = -1;  // inertia follows the new shape
    // The centre of mass may have moved, so the body's frame must be written again even if its
    // transform did not change.
    b.pose_valid = false;
    // Small, fast bodies (bullets) sweep instead of tunnelling through walls.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // The thinnest side decides. An extent of 0.2 turns sweeping on for motion above 0.1 in a
    // step, with a sphere of radius 0.08 that fits inside the shape.
    const btScalar extent = b.solids.empty() ? 0.1f : std::min({size.x(), size.y(), size.z()});
    b.body->setCcdMotionThreshold(extent * 0.5f);
    b.body->setCcdSweptSphereRadius(extent * 0.4f);
}

void PhysicsWorld::Impl::apply_mass(BodyEntry& b) {
    btRigidBody& body = *b.body;
    const auto m = btScalar(b.rb->mass());
    btVector3 inertia(0, 0, 0);
    // Without solids there is no shape to compute from, so a solid ball is assumed: 0.4 × 0.5² =
    // 0.1 times the mass.
    if (b.solids.empty())
        inertia = btVector3(1, 1, 1) * m * 0.1f;  // a ball of 0.5 m
    else
        body.getCollisionShape()->calculateLocalInertia(m, inertia);
    body.setMassProps(m, inertia);
    // Setting the mass changes the local inertia only; this carries it over to the world axes at
    // the body's present rotation.
    body.updateInertiaTensor();
    b.mass = b.rb->mass();
}

// Adds the body, or takes it out and adds it again when it switches between kinematic and dynamic,
// since Bullet sorts bodies by their flags at that moment.
void PhysicsWorld::Impl::set_body_in_world(BodyEntry& b) {
    btRigidBody& body = *b.body;
    if (b.in_world) world.removeRigidBody(&body);
    Rigidbody& rb = *b.rb;
    b.kinematic = rb.is_kinematic();
    // Mass first: a zero mass marks the body static, which decides how Bullet adds it.
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        apply_mass(b);
        // Restores the velocity kept in the component, so a body that turns dynamic moves on with
        // it.
        body.setLinearVelocity(to_bt(rb.velocity_));
        body.setAngularVelocity(to_bt(rb.angular_velocity_));
    }
    // A zero mass has set the static flag on a kinematic body. It must go, or the body would be
    // missing from the moving list.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    world.addRigidBody(&body, kMovingGroup, kEverything);
    if (b.kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    b.in_world = true;
    // NaN differs from every value, itself included, so the next comparison in sync_body sets the
    // gravity again. The all-ones constraints serve the same end.
    b.gravity_applied = Vec3(NAN);
    b.constraints = UINT32_MAX;
}

// Carries the component's state to Bullet in a fixed order: shape, presence in the world, mass,
// pose, children, gravity, constraints, then requests. Each part is compared with what was last
// applied, so an untouched body may fall asleep.
void PhysicsWorld::Impl::sync_body(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    if (rb.center_of_mass != b.com) b.compound_dirty = true;
    if (b.compound_dirty || !b.body) rebuild_compound(b);
    if (!b.in_world || rb.is_kinematic() != b.kinematic) set_body_in_world(b);
    btRigidBody& body = *b.body;
    if (!b.kinematic && b.mass != rb.mass()) apply_mass(b);

    // A pose written by game code (or the first one) reaches the body; velocity is kept.
    const Transform& t = rb.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    // The comparison is exact and against the pose last exchanged. write_back stores the pose it
    // writes, so motion from the simulation itself is not taken for a change by game code.
    if (!b.pose_valid || p != b.synced_position || q != b.synced_rotation) {
        const btTransform frame = body_frame(b);
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        if (!b.kinematic) body.activate(true);
        // The regular update skips inactive bodies, so a body moved by hand gets its bounds
        // refreshed here.
        world.updateSingleAabb(&body);
        b.synced_position = p;
        b.synced_rotation = q;
        b.pose_valid = true;
    }
    // Children that moved inside the body.
    if (b.compound) {
        const Vec3 origin = t.transform_point(b.com);
        const Quat inv = glm::inverse(q);
        bool moved = false;
        for (size_t i = 0; i < b.solids.size(); ++i) {
            ColliderEntry* e = b.solids[i];
            const Transform& ct = e->collider->transform();
            // The pose relative to the body is the same when both move together, so only real
            // movement inside the body shows as a difference.
            const btTransform local = make_transform(
                inv * (ct.transform_point(e->collider->center()) - origin),
                glm::normalize(inv * ct.rotation()));
            if (!(local == e->pose)) {
                e->pose = local;
                // `false` puts off the compound's bounds, which are recalculated once after the
                // loop.
                b.compound->updateChildTransform(static_cast<int>(i), local, false);
                moved = true;
            }
        }
        if (moved) {
            b.compound->recalculateLocalAabb();
            world.updateSingleAabb(&body);
        }
    }

    const Vec3 g = rb.use_gravity ? gravity : Vec3(0);
    // Gravity is passed on only when it changes, because activating the body at every sync would
    // never let it sleep.
    if (g != b.gravity_applied) {
        body.setGravity(to_bt(g));
        b.gravity_applied = g;
        if (!b.kinematic) body.activate(true);
    }
    if (rb.constraints != b.constraints) {
        const uint32_t c = rb.constraints;
        // A factor of 0 blocks motion along or around that axis, and 1 leaves it free.
        body.setLinearFactor(btVector3(c & freeze_position_x ? 0 : 1, c & freeze_position_y ? 0 : 1,
                                       c & freeze_position_z ? 0 : 1));
        body.setAngularFactor(btVector3(c & freeze_rotation_x ? 0 : 1,
                                        c & freeze_rotation_y ? 0 : 1,
                                        c & freeze_rotation_z ? 0 : 1));
        b.constraints = c;
    }

    // A kinematic body takes no velocity or sleep requests. They are dropped so that old ones do
    // not act once it turns dynamic.
    if (b.kinematic) {
        rb.velocity_written_ = rb.sleep_requested_ = rb.wake_requested_ = false;
        return;
    }
    if (rb.velocity_written_) {
        body.setLinearVelocity(to_bt(rb.velocity_));
        body.setAngularVelocity(to_bt(rb.angular_velocity_));
        body.activate(true);
        rb.velocity_written_ = false;
    }
    // Comes after the written velocity and before the wake request: sleep cancels a velocity set
    // in the same span, and a wake request overrides sleep.
    if (rb.sleep_requested_) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
        rb.velocity_ = rb.angular_velocity_ = Vec3(0);
    }
    if (rb.wake_requested_) body.activate(true);
    rb.sleep_requested_ = rb.wake_requested_ = false;
}

void PhysicsWorld::Impl::sync_standalone(ColliderEntry& e) {
    const btTransform pose = world_pose(*e.collider);
    // Most syncs find the pose unchanged, and leaving early spares the update of the bounds.
    if (e.pose_valid && pose == e.pose) return;
    e.pose = pose;
    e.pose_valid = true;
    e.object->setWorldTransform(pose);
    e.object->setInterpolationWorldTransform(pose);
    world.updateSingleAabb(e.object.get());
}

// Moves a collider's own object at once, without waiting for a sync. Children of a compound are
// left to sync_body.
void PhysicsWorld::Impl::place_collider(Collider& c) {
    if (c.entry_ && c.entry_->place == Place::standalone) sync_standalone(*c.entry_);
}

// The flag keeps an entry from being listed twice.
void PhysicsWorld::Impl::mark_dirty(ColliderEntry& e) {
    if (e.dirty) return;
    e.dirty = true;
    dirty.push_back(&e);
}

// Components being destroyed leave at once, before the end-of-frame sweep reaches them.
void PhysicsWorld::Impl::drop_left_participants() {
    // The counter makes the usual case cheap: the lists are walked only after it has changed.
    if (engine_world.participation_changes() == participation_seen) return;
    participation_seen = engine_world.participation_changes();
    // Removal erases from the list being walked, so the index advances only when the element
    // stays. Bodies go first; their colliders then have no compound to rebuild as they leave.
    for (size_t i = 0; i < bodies.size();) {
        Rigidbody* rb = bodies[i]->rb;
        if (rb->is_destroying() || !rb->is_live())
            remove_body(*rb);
        else
            ++i;
    }
    for (size_t i = 0; i < colliders.size();) {
        Collider* c = colliders[i]->collider;
        if (c->is_destroying() || !c->is_live())
            remove_collider(*c);
        else
            ++i;
    }
}

// Its owner (a rigid body added, removed or a parent changed), its shape and its scale.
void PhysicsWorld::Impl::bring_in_line(ColliderEntry& e) {
    const Collider& c = *e.collider;
    const ColliderShape desc = c.shape();
    const Vec3 scale = abs_vec(c.transform().lossy_scale());
    // A new entry has no shape yet, so it always passes through here before it is attached.
    if (!e.shape || !(desc == e.desc) || scale != e.scale) rebuild_shape(e, desc, scale);
    BodyEntry* owner = owner_of(c.object());
    const Place want = owner && !c.is_trigger() ? Place::compound : Place::standalone;
    // The Bullet object's flag still shows how the collider was attached. A solid child that
    // becomes a trigger is caught by `want` instead.
    const bool trigger_changed =
        e.place == Place::standalone && e.object &&
        c.is_trigger() != bool(e.object->getCollisionFlags() &
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (e.place != want || e.body != owner || trigger_changed) {
        detach(e);
        attach(e, owner);
    }
}

void PhysicsWorld::Impl::sync() {
    drop_left_participants();
    // A moved transform reports every watched transform it affects, and all colliders on those are
    // marked.
    for (Transform* moved : engine_world.take_moved_transforms())
        moved->for_each_watched([this](Transform& t) {
            for (ColliderEntry* e : watchers.at(&t)) mark_dirty(*e);
        });
    if (owners_changed)
        for (auto& e : colliders) mark_dirty(*e);
    owners_changed = false;
    // Bodies are synced even when no collider changed, since gravity, velocity or constraints may
    // have been written.
    if (dirty.empty()) {
        for (auto& b : bodies) sync_body(*b);
        return;
    }
    std::sort(dirty.begin(), dirty.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
    // Colliders come before bodies, because attaching a solid marks its body's compound for the
    // rebuild in sync_body.
    for (ColliderEntry* e : dirty) bring_in_line(*e);
    for (auto& b : bodies) sync_body(*b);
    for (ColliderEntry* e : dirty) {
        if (e->place == Place::standalone) sync_standalone(*e);
        e->dirty = false;
    }
    dirty.clear();
}

// ---- Impl: the step ----

void PhysicsWorld::Impl::step(double dt) {
    // Game code's changes must be in Bullet before forces act on the bodies.
    sync();
    for (auto& up : bodies) {
        BodyEntry& b = *up;
        Rigidbody& rb = *b.rb;
        // Skipped bodies do not reach the clearing below, so forces given to them stay stored.
        if (!b.dynamic()) continue;
        btRigidBody& body = *b.body;
        bool pushed = false;
        // Tells whether the vector holds anything and remembers that the body was pushed, so that
        // it is woken just once.
        auto nonzero = [&](const Vec3& v) {
            const bool n = v != Vec3(0);
            pushed |= n;
            return n;
        };
        if (nonzero(rb.force_)) body.applyCentralForce(to_bt(rb.force_));
        if (nonzero(rb.torque_)) body.applyTorque(to_bt(rb.torque_));
        if (nonzero(rb.impulse_)) body.applyCentralImpulse(to_bt(rb.impulse_));
        if (nonzero(rb.angular_impulse_)) body.applyTorqueImpulse(to_bt(rb.angular_impulse_));
        // The angular factor keeps this change from turning the body around a frozen axis.
        if (nonzero(rb.angular_velocity_change_))
            body.setAngularVelocity(body.getAngularVelocity() +
                                    to_bt(rb.angular_velocity_change_) * body.getAngularFactor());
        // Bullet does not move a sleeping body, so a push has to wake it.
        if (pushed) body.activate(true);
        rb.force_ = rb.torque_ = rb.impulse_ = rb.angular_impulse_ = rb.angular_velocity_change_ =
            Vec3(0);
        // Drag 0.5 with dt 0.02 keeps 0.99 of the speed. The lower limit of 0 stops a large drag
        // from reversing the motion.
        if (rb.drag > 0)
            body.setLinearVelocity(body.getLinearVelocity() *
                                   btScalar(std::max(0.0, 1 - rb.drag * dt)));
        if (rb.angular_drag > 0)
            body.setAngularVelocity(body.getAngularVelocity() *
                                    btScalar(std::max(0.0, 1 - rb.angular_drag * dt)));
    }
    for (StepListener* l : std::vector<StepListener*>(listeners)) l->before_step(dt);
    // Taken after the listeners have acted and before collisions change the velocity.
    for (auto& b : bodies)
        b->velocity_before_step = b->dynamic() ? to_vec(b->body->getLinearVelocity()) : Vec3(0);
    // With zero substeps Bullet makes one step of exactly `dt` and does not collect leftover time.
    world.stepSimulation(btScalar(dt), 0, btScalar(dt));
    // Poses and velocities are written back first, so that listeners see the result of this step.
    // Overlaps are gathered last.
    for (auto& b : bodies) write_back(*b);
    for (StepListener* l : std::vector<StepListener*>(listeners)) l->after_step();
    gather();
}

void PhysicsWorld::Impl::write_back(BodyEntry& b) {
    if (!b.dynamic()) return;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    rb.velocity_ = to_vec(body.getLinearVelocity());
    rb.angular_velocity_ = to_vec(body.getAngularVelocity());
    // An inactive body has not moved, so its transform is left alone. The velocities above are
    // copied regardless.
    if (!body.isActive()) return;
    Transform& t = rb.transform();
    const btTransform& f = body.getWorldTransform();
    const Quat q = to_quat(f.getRotation());
    t.set_rotation(q);
    // Goes from the centre of mass back to the object's origin. With `com` (0,1,0), scale 2, no
    // rotation and the centre at y = 5, the object is at y = 3.
    t.set_position(to_vec(f.getOrigin()) - q * (b.com * t.lossy_scale()));
    // Read back from the transform rather than copied from Bullet, because setting a world pose
    // may round it and the next sync compares exactly.
    b.synced_position = t.position();
    b.synced_rotation = t.rotation();
}

}  // namespace engine
