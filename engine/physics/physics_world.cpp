// The physics world on Bullet: keeping Bullet objects in line with the engine's objects,
// stepping, writing poses back, and turning Bullet's contact manifolds into hook calls.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_world.h"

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
constexpr double kMinExtent = 1e-3;

Vec3 abs_vec(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& d, const Vec3& s) {
    using Kind = ColliderShape::Kind;
    switch (d.kind) {
        case Kind::box: {
            const Vec3 half = glm::max(abs_vec(d.size * s) * 0.5, Vec3(kMinExtent));
            return std::make_unique<btBoxShape>(to_bt(half));
        }
        case Kind::sphere: {
            const double r = std::max(d.radius * std::max({s.x, s.y, s.z}), kMinExtent);
            return std::make_unique<btSphereShape>(btScalar(r));
        }
        case Kind::capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const double along = s[axis];
            const double across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const double r = std::max(d.radius * across, kMinExtent);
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
    return make_transform(t.transform_point(c.center), t.rotation());
}

BodyEntry* body_key(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<BodyEntry*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderObject)
        return static_cast<ColliderEntry*>(o->getUserPointer())->body;
    return nullptr;
}

bool is_under(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

const Object* object_of(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject)
        return &static_cast<BodyEntry*>(o->getUserPointer())->rb->object();
    if (o->getUserIndex() == kColliderObject)
        return &static_cast<ColliderEntry*>(o->getUserPointer())->collider->object();
    return nullptr;
}

// Ray against primitive shapes in their own space; `d` is a unit vector. A hit nearer than
// `t` replaces it.
bool ray_box(const Vec3& o, const Vec3& d, const Vec3& h, double& t, Vec3& n) {
    double enter = -INFINITY, leave = INFINITY;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12) {
            if (std::abs(o[i]) > h[i]) return false;
            continue;
        }
        double a = (-h[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
        }
        leave = std::min(leave, b);
    }
    if (axis < 0 || enter < 0 || enter > leave || enter >= t) return false;
    t = enter;
    n = Vec3(0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    return true;
}

bool ray_sphere(const Vec3& o, const Vec3& d, double r, double& t, Vec3& n) {
    const double b = glm::dot(o, d);
    const double c = glm::dot(o, o) - r * r;
    if (c < 0) return false;  // starts inside
    const double disc = b * b - c;
    if (disc < 0) return false;
    const double hit = -b - std::sqrt(disc);
    if (hit < 0 || hit >= t) return false;
    t = hit;
    n = (o + d * hit) / r;
    return true;
}

bool ray_capsule(const Vec3& o, const Vec3& d, double r, double half, int axis, double& t,
                 Vec3& n) {
    Vec3 along(0);
    along[axis] = 1;
    const double oa = std::clamp(o[axis], -half, half);
    if (glm::length(o - along * oa) < r) return false;  // starts inside
    bool found = false;
    const Vec3 op = o - along * o[axis], dp = d - along * d[axis];
    const double a = glm::dot(dp, dp);
    if (a > 1e-12) {
        const double b = glm::dot(op, dp), c = glm::dot(op, op) - r * r;
        const double disc = b * b - a * c;
        if (disc >= 0) {
            const double hit = (-b - std::sqrt(disc)) / a;
            const double h = o[axis] + d[axis] * hit;
            if (hit >= 0 && hit < t && std::abs(h) <= half) {
                t = hit;
                n = (op + dp * hit) / r;
                found = true;
            }
        }
    }
    for (double end : {-half, half}) {
        Vec3 en;
        if (ray_sphere(o - along * end, d, r, t, en)) {
            n = en;
            found = true;
        }
    }
    return found;
}

bool ray_shape(const btCollisionShape& shape, const btTransform& pose, const Vec3& origin,
               const Vec3& dir, double limit, double& t, Vec3& normal) {
    const Quat rot = to_quat(pose.getRotation());
    const Quat inv = glm::inverse(rot);
    const Vec3 o = inv * (origin - to_vec(pose.getOrigin()));
    const Vec3 d = inv * dir;
    double best = limit;
    Vec3 n(0);
    bool hit = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = ray_box(o, d, to_vec(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()),
                          best, n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = ray_sphere(o, d, static_cast<const btSphereShape&>(shape).getRadius(), best, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            hit = ray_capsule(o, d, c.getRadius(), c.getHalfHeight(), c.getUpAxis(), best, n);
            break;
        }
        default: break;
    }
    if (!hit) return false;
    t = best;
    normal = rot * n;
    return true;
}

void call_hooks(Object& target, const char* hook, const std::function<void(Component&)>& fn) {
    if (target.is_destroying()) return;
    const auto& components = target.components();
    const size_t n = components.size();
    // Components added by a hook wait for the next step; none are erased before the sweep.
    for (size_t i = 0; i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->is_destroying()) continue;
        World::guard(c, hook, [&] { fn(*c); });
    }
}

}  // namespace

namespace physics_detail {

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const BodyEntry* b0 = body_key(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const BodyEntry* b1 = body_key(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return !(b0 && b0 == b1);
}

}  // namespace physics_detail

Object& Collision::object() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::physics_step(double dt) { impl_->step(dt); }
void PhysicsWorld::physics_dispatch() { impl_->dispatch(); }
Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::set_gravity(const Vec3& g) { impl_->gravity = g; }
bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit,
                           double max_distance, bool hit_triggers) {
    return impl_->raycast(origin, direction, hit, max_distance, hit_triggers);
}
void PhysicsWorld::sync() { impl_->sync(); }
void PhysicsWorld::add(Collider& c) { impl_->add_collider(c); }
void PhysicsWorld::remove(Collider& c) { impl_->remove_collider(c); }
void PhysicsWorld::add(Rigidbody& rb) { impl_->add_body(rb); }
void PhysicsWorld::remove(Rigidbody& rb) { impl_->remove_body(rb); }
void PhysicsWorld::add_listener(StepListener* l) {
    if (std::find(impl_->listeners.begin(), impl_->listeners.end(), l) == impl_->listeners.end())
        impl_->listeners.push_back(l);
}
void PhysicsWorld::remove_listener(StepListener* l) { std::erase(impl_->listeners, l); }

PhysicsWorld& physics_world(World& world) {
    if (auto* p = world.get_system<PhysicsWorld>()) return *p;
    auto p = std::make_shared<PhysicsWorld>();
    world.add_system(p);
    return *p;
}

void install_physics(World& world) { physics_world(world); }

// ---- Impl: registration ----

PhysicsWorld::Impl::Impl() {
    world.setGravity(btVector3(0, 0, 0));  // each body gets its own (use_gravity)
    world.setForceUpdateAllAabbs(false);   // static colliders update when they move
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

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

void PhysicsWorld::Impl::add_collider(Collider& c) {
    if (c.entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->ref = Ref<Collider>(&c);
    e->character = c.moves_itself();
    c.entry_ = e.get();
    colliders.push_back(std::move(e));
}

void PhysicsWorld::Impl::erase_collider(ColliderEntry* e) {
    e->collider->entry_ = nullptr;
    std::erase_if(colliders, [e](const auto& p) { return p.get() == e; });
}

void PhysicsWorld::Impl::remove_collider(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e) return;
    detach(*e);
    purge(e);
    erase_collider(e);
}

void PhysicsWorld::Impl::add_body(Rigidbody& rb) {
    if (rb.entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = &rb;
    rb.entry_ = b.get();
    body_of_object.try_emplace(&rb.object(), b.get());
    bodies.push_back(std::move(b));
}

void PhysicsWorld::Impl::erase_body(BodyEntry* b) {
    b->rb->entry_ = nullptr;
    std::erase_if(bodies, [b](const auto& p) { return p.get() == b; });
}

void PhysicsWorld::Impl::remove_body(Rigidbody& rb) {
    BodyEntry* b = rb.entry_;
    if (!b) return;
    for (StepListener* l : std::vector<StepListener*>(listeners)) l->rigidbody_removed(rb);
    if (b->in_world) world.removeRigidBody(b->body.get());
    // Its colliders find their new place (static, another body) at the next sync; their
    // overlaps are kept, so a body that stops being simulated inside a trigger stays inside.
    for (auto& e : colliders)
        if (e->body == b) {
            if (e->place == Place::standalone && e->group) {
                world.removeCollisionObject(e->object.get());
                e->group = 0;
            }
            e->place = Place::none;
            e->body = nullptr;
            e->pose_valid = false;
        }
    auto it = body_of_object.find(&rb.object());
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
}

void PhysicsWorld::Impl::purge(ColliderEntry* e) {
    std::erase_if(previous, [e](const PairKey& k) { return k.a == e || k.b == e; });
    std::erase_if(current, [e](const Overlap& o) { return o.key.a == e || o.key.b == e; });
}

// ---- Impl: keeping Bullet in line ----

PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::owner_of(const Object& o) const {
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

void PhysicsWorld::Impl::attach(ColliderEntry& e, BodyEntry* owner) {
    e.body = owner;
    if (owner && !e.collider->is_trigger) {
        owner->solids.push_back(&e);
        e.place = Place::compound;
        owner->compound_dirty = true;
        return;
    }
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserIndex(kColliderObject);
        e.object->setUserPointer(&e);
        e.object->setFriction(0.6f);
    }
    e.object->setCollisionShape(e.shape.get());
    const bool moving = owner || e.character;
    int flags = e.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                  btCollisionObject::CF_KINEMATIC_OBJECT |
                                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.collider->is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.pose = world_pose(*e.collider);
    e.pose_valid = true;
    e.object->setWorldTransform(e.pose);
    e.object->setInterpolationWorldTransform(e.pose);
    e.group = moving ? kMovingGroup : kStaticGroup;
    world.addCollisionObject(e.object.get(), e.group, moving ? kEverything : kMovingGroup);
    e.place = Place::standalone;
}

void PhysicsWorld::Impl::rebuild_shape(ColliderEntry& e, const ColliderShape& desc,
                                       const Vec3& scale) {
    auto fresh = make_shape(desc, scale);
    fresh->setUserPointer(&e);
    e.desc = desc;
    e.scale = scale;
    if (e.place == Place::standalone) {
        e.object->setCollisionShape(fresh.get());
        if (e.group) {
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(
                e.object->getBroadphaseHandle(), &dispatcher);
            world.updateSingleAabb(e.object.get());
        }
    }
    std::swap(e.shape, fresh);
    if (e.place == Place::compound && e.body) rebuild_compound(*e.body);
}

btTransform PhysicsWorld::Impl::body_frame(const BodyEntry& b) const {
    const Transform& t = b.rb->transform();
    return make_transform(t.transform_point(b.com), t.rotation());
}

void PhysicsWorld::Impl::rebuild_compound(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    b.com = rb.center_of_mass;
    const Transform& t = rb.transform();
    const Vec3 origin = t.transform_point(b.com);
    const Quat inv = glm::inverse(t.rotation());
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    for (ColliderEntry* e : b.solids) {
        // In double precision, so the pose in the body does not drift with the body's place.
        const Transform& ct = e->collider->transform();
        const Vec3 p = inv * (ct.transform_point(e->collider->center) - origin);
        const Quat q = glm::normalize(inv * ct.rotation());
        e->pose = make_transform(p, q);
        e->pose_valid = true;
        compound->addChildShape(e->pose, e->shape.get());
    }
    btCollisionShape* shape = b.solids.empty() ? static_cast<btCollisionShape*>(&b.empty)
                                               : compound.get();
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(btScalar(rb.mass()), nullptr, shape);
        info.m_friction = 0.6f;
        info.m_restitution = 0;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBodyObject);
        b.body->setUserPointer(&b);
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
        b.body->setCollisionShape(shape);
        if (b.in_world)
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(
                b.body->getBroadphaseHandle(), &dispatcher);
    }
    if (b.in_world) world.updateSingleAabb(b.body.get());
    b.compound = std::move(compound);
    b.compound_dirty = false;
    b.mass = -1;  // inertia follows the new shape
    b.pose_valid = false;
    // Small, fast bodies (bullets) sweep instead of tunnelling through walls.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const btScalar extent = b.solids.empty() ? 0.1f : std::min({size.x(), size.y(), size.z()});
    b.body->setCcdMotionThreshold(extent * 0.5f);
    b.body->setCcdSweptSphereRadius(extent * 0.4f);
}

void PhysicsWorld::Impl::apply_mass(BodyEntry& b) {
    btRigidBody& body = *b.body;
    const auto m = btScalar(b.rb->mass());
    btVector3 inertia(0, 0, 0);
    if (b.solids.empty())
        inertia = btVector3(1, 1, 1) * m * 0.1f;  // a ball of 0.5 m
    else
        body.getCollisionShape()->calculateLocalInertia(m, inertia);
    body.setMassProps(m, inertia);
    body.updateInertiaTensor();
    b.mass = b.rb->mass();
}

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
        body.setLinearVelocity(to_bt(rb.velocity_));
        body.setAngularVelocity(to_bt(rb.angular_velocity_));
    }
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
    b.gravity_applied = Vec3(NAN);
    b.constraints = UINT32_MAX;
}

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
    if (!b.pose_valid || p != b.synced_position || q != b.synced_rotation) {
        const btTransform frame = body_frame(b);
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        if (!b.kinematic) body.activate(true);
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
            const btTransform local = make_transform(
                inv * (ct.transform_point(e->collider->center) - origin),
                glm::normalize(inv * ct.rotation()));
            if (!(local == e->pose)) {
                e->pose = local;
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
    if (g != b.gravity_applied) {
        body.setGravity(to_bt(g));
        b.gravity_applied = g;
        if (!b.kinematic) body.activate(true);
    }
    if (rb.constraints != b.constraints) {
        const uint32_t c = rb.constraints;
        body.setLinearFactor(btVector3(c & freeze_position_x ? 0 : 1, c & freeze_position_y ? 0 : 1,
                                       c & freeze_position_z ? 0 : 1));
        body.setAngularFactor(btVector3(c & freeze_rotation_x ? 0 : 1,
                                        c & freeze_rotation_y ? 0 : 1,
                                        c & freeze_rotation_z ? 0 : 1));
        b.constraints = c;
    }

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
    if (e.pose_valid && pose == e.pose) return;
    e.pose = pose;
    e.pose_valid = true;
    e.object->setWorldTransform(pose);
    e.object->setInterpolationWorldTransform(pose);
    world.updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::place_collider(Collider& c) {
    if (c.entry_ && c.entry_->place == Place::standalone) sync_standalone(*c.entry_);
}

void PhysicsWorld::Impl::sync() {
    // Components being destroyed leave at once, before the end-of-frame sweep reaches them.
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
    // Owners (a rigid body added, removed or a parent changed) and shapes.
    for (auto& up : colliders) {
        ColliderEntry& e = *up;
        const Collider& c = *e.collider;
        const ColliderShape desc = c.shape();
        const Vec3 scale = abs_vec(c.transform().lossy_scale());
        if (!e.shape || !(desc == e.desc) || scale != e.scale) rebuild_shape(e, desc, scale);
        BodyEntry* owner = owner_of(c.object());
        const Place want = owner && !c.is_trigger ? Place::compound : Place::standalone;
        const bool trigger_changed =
            e.place == Place::standalone && e.object &&
            c.is_trigger != bool(e.object->getCollisionFlags() &
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (e.place != want || e.body != owner || trigger_changed) {
            detach(e);
            attach(e, owner);
        }
    }
    for (auto& b : bodies) sync_body(*b);
    for (auto& e : colliders)
        if (e->place == Place::standalone) sync_standalone(*e);
}

// ---- Impl: the step ----

void PhysicsWorld::Impl::step(double dt) {
    last_dt = dt;
    sync();
    for (auto& up : bodies) {
        BodyEntry& b = *up;
        Rigidbody& rb = *b.rb;
        if (!b.dynamic()) continue;
        btRigidBody& body = *b.body;
        bool pushed = false;
        auto nonzero = [&](const Vec3& v) {
            const bool n = v != Vec3(0);
            pushed |= n;
            return n;
        };
        if (nonzero(rb.force_)) body.applyCentralForce(to_bt(rb.force_));
        if (nonzero(rb.torque_)) body.applyTorque(to_bt(rb.torque_));
        if (nonzero(rb.impulse_)) body.applyCentralImpulse(to_bt(rb.impulse_));
        if (nonzero(rb.angular_impulse_)) body.applyTorqueImpulse(to_bt(rb.angular_impulse_));
        if (nonzero(rb.angular_velocity_change_))
            body.setAngularVelocity(body.getAngularVelocity() +
                                    to_bt(rb.angular_velocity_change_) * body.getAngularFactor());
        if (pushed) body.activate(true);
        rb.force_ = rb.torque_ = rb.impulse_ = rb.angular_impulse_ = rb.angular_velocity_change_ =
            Vec3(0);
        if (rb.drag > 0)
            body.setLinearVelocity(body.getLinearVelocity() *
                                   btScalar(std::max(0.0, 1 - rb.drag * dt)));
        if (rb.angular_drag > 0)
            body.setAngularVelocity(body.getAngularVelocity() *
                                    btScalar(std::max(0.0, 1 - rb.angular_drag * dt)));
    }
    for (StepListener* l : std::vector<StepListener*>(listeners)) l->before_step(dt);
    for (auto& b : bodies)
        b->velocity_before_step = b->dynamic() ? to_vec(b->body->getLinearVelocity()) : Vec3(0);
    world.stepSimulation(btScalar(dt), 0, btScalar(dt));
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
    if (!body.isActive()) return;
    Transform& t = rb.transform();
    const btTransform& f = body.getWorldTransform();
    const Quat q = to_quat(f.getRotation());
    t.set_rotation(q);
    t.set_position(to_vec(f.getOrigin()) - q * (b.com * t.lossy_scale()));
    b.synced_position = t.position();
    b.synced_rotation = t.rotation();
}

PhysicsWorld::Impl::ColliderEntry* PhysicsWorld::Impl::entry_of(const btCollisionObject* o,
                                                                  int child) const {
    if (o->getUserIndex() == kColliderObject)
        return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    if (child >= 0 && child < static_cast<int>(b->solids.size())) return b->solids[child];
    return b->solids.size() == 1 ? b->solids[0] : nullptr;
}

void PhysicsWorld::Impl::gather() {
    current.clear();
    std::unordered_map<PairKey, size_t, physics_detail::PairHash> index;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > 0) continue;
            ColliderEntry* e0 = entry_of(m->getBody0(), pt.m_index0);
            ColliderEntry* e1 = entry_of(m->getBody1(), pt.m_index1);
            if (!e0 || !e1 || e0 == e1) continue;
            const bool trigger = e0->collider->is_trigger || e1->collider->is_trigger;
            if (!trigger && !(e0->body && e0->body->dynamic()) && !(e1->body && e1->body->dynamic()))
                continue;
            const bool swapped = e1 < e0;
            const PairKey key = swapped ? PairKey{e1, e0} : PairKey{e0, e1};
            auto [it, fresh] = index.try_emplace(key, current.size());
            if (fresh) current.push_back({key, trigger, {}});
            Overlap& o = current[it->second];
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
        next.insert(o.key);
    }
    for (const PairKey& k : previous)
        if (!next.contains(k) && (k.a->collider->is_trigger || k.b->collider->is_trigger))
            events.push_back({Kind::exit, k.a, k.b, k.a->ref, k.b->ref, {}});
    previous = std::move(next);
    current.clear();

    // A hook may remove either collider (deactivate, disable, destroy): check before each call.
    auto valid = [](const Ref<Collider>& r, const ColliderEntry* e) {
        const Collider* c = r.get();
        return c && c->entry_ == e && !c->is_destroying();
    };
    auto velocity_of = [](const ColliderEntry* e) {
        return e->body ? e->body->velocity_before_step : Vec3(0);
    };
    for (Event& ev : events) {
        for (int side = 0; side < 2; ++side) {
            ColliderEntry* self = side ? ev.b : ev.a;
            ColliderEntry* other = side ? ev.a : ev.b;
            const Ref<Collider>& self_ref = side ? ev.rb : ev.ra;
            const Ref<Collider>& other_ref = side ? ev.ra : ev.rb;
            if (!valid(self_ref, self) || !valid(other_ref, other)) break;
            Object* targets[2] = {&self->collider->object(),
                                  self->body ? &self->body->rb->object() : nullptr};
            if (targets[1] == targets[0]) targets[1] = nullptr;
            Collision collision;
            if (ev.kind == Kind::collide) {
                collision.collider = other->collider;
                collision.rigidbody = other->body ? other->body->rb : nullptr;
                collision.relative_velocity = velocity_of(other) - velocity_of(self);
                collision.contacts = ev.contacts;
                if (side)
                    for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
            }
            for (Object* target : targets) {
                if (!target) continue;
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

// ---- Impl: queries ----

namespace {

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const Object* ignore)
        : ClosestConvexResultCallback(from, to), ignore(ignore), direction(to - from) {
        m_collisionFilterGroup = kMovingGroup;
        m_collisionFilterMask = kEverything;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        const Object* owner = object_of(o);
        return !(ignore && owner && is_under(owner, ignore));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
        const btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                            : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                  r.m_hitNormalLocal;
        // Surfaces the shape leaves or slides along do not stop it (it may start touching).
        if (n.dot(direction) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
    }
    const Object* ignore;
    btVector3 direction;
};

}  // namespace

bool PhysicsWorld::Impl::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit,
                                 double max_distance, bool hit_triggers) {
    const double len = magnitude(direction);
    if (len < 1e-12 || !(max_distance > 0)) return false;
    sync();
    physics_detail::RayHit h;
    auto accept = [hit_triggers](const btCollisionObject& o) {
        return hit_triggers || !(o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    };
    const Vec3 dir = direction / len;
    if (!ray(origin, dir, max_distance, accept, &h)) return false;
    if (hit) {
        hit->point = origin + dir * h.distance;
        hit->normal = h.normal;
        hit->distance = h.distance;
        ColliderEntry* e = entry_of(h.object, h.child);
        hit->collider = e ? e->collider : nullptr;
    }
    return true;
}

bool PhysicsWorld::Impl::ray(const Vec3& origin, const Vec3& dir, double max_distance,
                             const physics_detail::RayFilter& accept, physics_detail::RayHit* hit) {
    const double reach = std::min(max_distance, 1e5);
    struct Candidates : btBroadphaseRayCallback {
        Candidates(const btVector3& d, btScalar reach) {
            for (int i = 0; i < 3; ++i) {
                m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = reach;
        }
        bool process(const btBroadphaseProxy* p) override {
            found.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
            return true;
        }
        std::vector<const btCollisionObject*> found;
    } candidates(to_bt(dir), btScalar(reach));
    broadphase.rayTest(to_bt(origin), to_bt(origin + dir * reach), candidates);

    physics_detail::RayHit best;
    best.distance = reach;
    for (const btCollisionObject* o : candidates.found) {
        if (!accept(*o)) continue;
        const btCollisionShape* shape = o->getCollisionShape();
        const btTransform& t = o->getWorldTransform();
        if (shape->isCompound()) {
            const auto* c = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < c->getNumChildShapes(); ++i)
                if (ray_shape(*c->getChildShape(i), t * c->getChildTransform(i), origin, dir,
                              best.distance, best.distance, best.normal)) {
                    best.object = o;
                    best.child = i;
                }
        } else if (ray_shape(*shape, t, origin, dir, best.distance, best.distance, best.normal)) {
            best.object = o;
            best.child = -1;
        }
    }
    if (!best.object) return false;
    if (hit) *hit = best;
    return true;
}

bool PhysicsWorld::Impl::sweep(const btConvexShape& shape, const btTransform& from,
                               const btTransform& to, const Object* ignore_root,
                               physics_detail::SweepHit* hit) {
    SweepCallback cb(from.getOrigin(), to.getOrigin(), ignore_root);
    world.convexSweepTest(&shape, from, to, cb, 0);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->fraction = cb.m_closestHitFraction;
        hit->normal = normalized(to_vec(cb.m_hitNormalWorld));
        hit->point = to_vec(cb.m_hitPointWorld);
    }
    return true;
}

btRigidBody* PhysicsWorld::Impl::bullet_body(const Rigidbody& rb) const {
    return rb.entry_ && rb.entry_->in_world ? rb.entry_->body.get() : nullptr;
}

bool PhysicsWorld::Impl::body_is_dynamic(const Rigidbody& rb) const {
    return rb.entry_ && rb.entry_->dynamic();
}

}  // namespace engine
