// Queries against the physics world: exact rays (raycasts, wheels) and Bullet's convex sweeps
// (the character's capsule).
#include <algorithm>
#include <cmath>

#include "engine/physics/internal/bullet_world.h"

namespace engine {

using physics_detail::BodyEntry;
using physics_detail::ColliderEntry;
using physics_detail::PairKey;
using physics_detail::kMovingGroup;
using physics_detail::kStaticGroup;
using physics_detail::kBodyObject;
using physics_detail::kColliderObject;

namespace {

constexpr int kEverything = kStaticGroup | kMovingGroup;

// Counts root itself as well as everything below it. A null object is under nothing.
bool is_under(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The user index tells which entry type the user pointer holds, so it must be checked before the
// cast. An object with neither index has no owner and gives null.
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
    // Each axis cuts the ray to the stretch between two faces. The latest entry and the earliest
    // exit bound the part inside the box. With h = (1,1,1), o = (-5,0,0) and d = (1,0,0), x gives
    // 4 to 6 and the other axes set no bound, so the hit is at 4 with normal -x.
    double enter = -INFINITY, leave = INFINITY;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero. It either misses
        // outright or is not limited by this axis.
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
    // A negative entry means the ray starts inside the box or the box lies behind it; both count
    // as a miss.
    if (axis < 0 || enter < 0 || enter > leave || enter >= t) return false;
    t = enter;
    n = Vec3(0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    return true;
}

bool ray_sphere(const Vec3& o, const Vec3& d, double r, double& t, Vec3& n) {
    // With d of length 1 the quadratic is t² + 2bt + c = 0. For o = (0,0,-5), d = (0,0,1) and r =
    // 1, b is -5, c is 24 and disc is 1, so the near root is 5 - 1 = 4.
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

// `half` is half the length of the straight part, without the round ends. The side is tested first
// and then a sphere at each end; since every hit shortens `t`, the nearest one is left.
bool ray_capsule(const Vec3& o, const Vec3& d, double r, double half, int axis, double& t,
                 Vec3& n) {
    Vec3 along(0);
    along[axis] = 1;
    // The point of the core segment closest to the ray's start decides whether the start is
    // inside.
    const double oa = std::clamp(o[axis], -half, half);
    if (glm::length(o - along * oa) < r) return false;  // starts inside
    bool found = false;
    // Dropping the part along the axis leaves a ray against a circle. `dp` is no longer a unit
    // vector, so its squared length `a` stays in the quadratic.
    const Vec3 op = o - along * o[axis], dp = d - along * d[axis];
    const double a = glm::dot(dp, dp);
    if (a > 1e-12) {
        const double b = glm::dot(op, dp), c = glm::dot(op, op) - r * r;
        const double disc = b * b - a * c;
        if (disc >= 0) {
            const double hit = (-b - std::sqrt(disc)) / a;
            const double h = o[axis] + d[axis] * hit;
            // Beyond the straight part the endless cylinder is not the capsule's surface; the end
            // spheres cover that region.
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

// Moves the ray into the shape's space, tests it there and turns the normal back. The pose only
// rotates and shifts, so distances are the same in both spaces. `t` and `normal` are written only
// on a hit nearer than `limit`, and shape types without a case are missed.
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

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const Object* ignore)
        : ClosestConvexResultCallback(from, to), ignore(ignore), direction(to - from) {
        // The sweep poses as a moving object, because static colliders accept only the moving
        // group in their masks.
        m_collisionFilterGroup = kMovingGroup;
        m_collisionFilterMask = kEverything;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        // Skips the ignored object and everything below it. Objects without a known owner still
        // stop the sweep.
        const Object* owner = object_of(o);
        return !(ignore && owner && is_under(owner, ignore));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
        const btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                            : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                  r.m_hitNormalLocal;
        // Surfaces the shape leaves or slides along do not stop it (it may start touching).
        if (n.dot(direction) >= 0) return 1;
        // Only surfaces facing the motion reach the base class, which records the closest hit. The
        // early return above leaves that record as it was.
        return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
    }
    const Object* ignore;
    btVector3 direction;
};

}  // namespace

// The direction may have any length but not zero; it is normalised, so `distance` is in world
// units. The negated comparison also turns away a NaN distance.
bool PhysicsWorld::Impl::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit,
                                 double max_distance, bool hit_triggers) {
    const double len = magnitude(direction);
    if (len < 1e-12 || !(max_distance > 0)) return false;
    // Brings pending changes of poses, shapes and bodies into Bullet, so the ray meets the current
    // scene.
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

// The broadphase gathers objects whose bounds the ray may cross, then each shape is tested
// exactly. `dir` must be a unit vector. Nothing is synced here, unlike in raycast.
bool PhysicsWorld::Impl::ray(const Vec3& origin, const Vec3& dir, double max_distance,
                             const physics_detail::RayFilter& accept, physics_detail::RayHit* hit) {
    // An endless ray needs a finite end point for the broadphase, so the reach stops at 1e5.
    const double reach = std::min(max_distance, 1e5);
    struct Candidates : btBroadphaseRayCallback {
        Candidates(const btVector3& d, btScalar reach) {
            for (int i = 0; i < 3; ++i) {
                // The broadphase reads these base class fields, so they must be filled before
                // rayTest. A zero component gets a huge inverse instead of a division by zero.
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
    // The best distance starts at the full reach and shrinks with every hit, so later shapes must
    // be nearer to replace it.
    best.distance = reach;
    for (const btCollisionObject* o : candidates.found) {
        if (!accept(*o)) continue;
        const btCollisionShape* shape = o->getCollisionShape();
        const btTransform& t = o->getWorldTransform();
        // Children are tested one by one so that the hit can name which child was struck; -1
        // stands for a shape that is no compound.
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

// Reports how far along the way from `from` to `to` the shape gets, as a fraction, with the world
// normal there. `hit` is left alone when nothing is in the way.
bool PhysicsWorld::Impl::sweep(const btConvexShape& shape, const btTransform& from,
                               const btTransform& to, const Object* ignore_root,
                               physics_detail::SweepHit* hit) {
    SweepCallback cb(from.getOrigin(), to.getOrigin(), ignore_root);
    world.convexSweepTest(&shape, from, to, cb, 0);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->fraction = cb.m_closestHitFraction;
        hit->normal = normalized(to_vec(cb.m_hitNormalWorld));
    }
    return true;
}

// Null while the body has not yet been put into the Bullet world, which happens in a sync.
btRigidBody* PhysicsWorld::Impl::bullet_body(const Rigidbody& rb) const {
    return rb.entry_ && rb.entry_->in_world ? rb.entry_->body.get() : nullptr;
}

bool PhysicsWorld::Impl::body_is_dynamic(const Rigidbody& rb) const {
    return rb.entry_ && rb.entry_->dynamic();
}

}  // namespace engine
