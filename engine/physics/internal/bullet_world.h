// The Bullet side of the physics world, for engine code only (the physics world, vehicles,
// the character controller). Game code never includes this file.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

inline btVector3 to_bt(const Vec3& v) { return {btScalar(v.x), btScalar(v.y), btScalar(v.z)}; }
inline Vec3 to_vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(const Quat& q) {
    return {btScalar(q.x), btScalar(q.y), btScalar(q.z), btScalar(q.w)};
}
inline Quat to_quat(const btQuaternion& q) { return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z())); }

namespace physics_detail {

// Which kind of our record a Bullet object's user pointer holds.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };
// Static colliders never pair with each other; everything that moves pairs with everything.
enum Group : int { kStaticGroup = 1, kMovingGroup = 2 };

struct BodyEntry;

struct ColliderEntry {
    enum class Place { none, compound, standalone };

    Collider* collider = nullptr;
    Ref<Collider> ref;
    uint64_t order = 0;         // when it joined: changes are applied in this order
    bool dirty = false;         // in the list of colliders to bring in line at the next sync
    BodyEntry* body = nullptr;  // the rigid body it moves with (compound child or trigger)
    Place place = Place::none;
    bool character = false;     // a character controller's own capsule
    ColliderShape desc;
    Vec3 scale{0};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone only
    int group = 0;                              // standalone: its group in the world
    btTransform pose = btTransform::getIdentity();  // world pose, or the pose in the body
    bool pose_valid = false;
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderEntry*> solids;  // compound children, in child order
    bool compound_dirty = true;
    bool in_world = false;
    bool kinematic = false;        // as added to the world
    Vec3 synced_position{0};       // the pose last exchanged with the transform
    Quat synced_rotation{1, 0, 0, 0};
    bool pose_valid = false;
    Vec3 com{0};                   // centre of mass the compound was built around (object space)
    double mass = -1;
    uint32_t constraints = UINT32_MAX;
    bool gravity_on = false;
    Vec3 gravity_applied{0};
    Vec3 velocity_before_step{0};  // what a collision of this step reports as the impact

    bool dynamic() const { return in_world && !kinematic; }
};

struct PairKey {
    ColliderEntry* a;
    ColliderEntry* b;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};
struct PairHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<const void*>()(k.a) * 31 ^ std::hash<const void*>()(k.b);
    }
};

struct Overlap {
    PairKey key;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // seen from `a`; collisions only
};

// Ignores pairs of one rigid body with itself (its triggers against its own solids).
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// A ray's nearest hit: the Bullet object, the compound child (-1 for none) and where.
struct RayHit {
    const btCollisionObject* object = nullptr;
    int child = -1;
    double distance = 0;
    Vec3 normal{0};
};
using RayFilter = std::function<bool(const btCollisionObject&)>;

struct SweepHit {
    double fraction = 1;
    Vec3 normal{0};
};

// The dynamics world, with the passes that Bullet runs over every collision object each step
// narrowed to the objects that are not static: a city holds thousands of static colliders,
// asleep from the moment they join. The moving ones are listed again, in the world's order,
// only after objects come or go.
class MovingObjectsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* o, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* o) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar step) override;

private:
    const btAlignedObjectArray<btCollisionObject*>& moving();

    btAlignedObjectArray<btCollisionObject*> moving_;
    bool moving_stale_ = true;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    using ColliderEntry = physics_detail::ColliderEntry;
    using BodyEntry = physics_detail::BodyEntry;

    explicit Impl(World& owner);
    ~Impl();

    void sync();
    void step(double dt);
    void dispatch();

    void add_collider(Collider& c);
    void remove_collider(Collider& c);
    void add_body(Rigidbody& rb);
    void remove_body(Rigidbody& rb);
    // Puts a collider in the list to bring in line at the next sync.
    void mark_dirty(ColliderEntry& e);

    // Puts one standalone collider at its object's pose now (a character after its move).
    void place_collider(Collider& c);
    // The Bullet body of a rigid body, null until it is in the world.
    btRigidBody* bullet_body(const Rigidbody& rb) const;
    bool body_is_dynamic(const Rigidbody& rb) const;
    // The nearest solid hit of `shape` swept from `from` to `to`, ignoring triggers, colliders
    // on `ignore_root` or below it, and surfaces the sweep moves away from.
    bool sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
               const Object* ignore_root, physics_detail::SweepHit* hit);
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, double max_distance,
                 bool hit_triggers);
    // The nearest shape along a unit ray that `accept` lets through. Worked out exactly in
    // double precision: Bullet's own ray test loses hits on large boxes (a city's ground).
    // Shapes the ray starts inside are not hit.
    bool ray(const Vec3& origin, const Vec3& unit_direction, double max_distance,
             const physics_detail::RayFilter& accept, physics_detail::RayHit* hit);
    // The collider a Bullet object (and compound child index) stands for.
    ColliderEntry* entry_of(const btCollisionObject* o, int child) const;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::MovingObjectsWorld world{&dispatcher, &broadphase, &solver, &config};
    physics_detail::OverlapFilter filter;
    Vec3 gravity{0, -9.81, 0};

    World& engine_world;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    // Most colliders are static: a sync looks again only at those whose object (or a parent)
    // moved or whose settings changed, and at all of them when a rigid body comes or goes.
    uint64_t next_collider_order = 1;
    std::vector<ColliderEntry*> dirty;
    std::unordered_map<const Transform*, std::vector<ColliderEntry*>> watchers;
    bool owners_changed = false;
    uint64_t participation_seen = UINT64_MAX;
    std::unordered_map<const Object*, BodyEntry*> body_of_object;
    std::vector<StepListener*> listeners;

    std::vector<physics_detail::Overlap> current;
    std::unordered_set<physics_detail::PairKey, physics_detail::PairHash> previous;

    // The player's vehicle of this world (engine/vehicle).
    Ref<Component> player_vehicle;

private:
    BodyEntry* owner_of(const Object& o) const;
    void detach(ColliderEntry& e);
    void attach(ColliderEntry& e, BodyEntry* owner);
    void rebuild_shape(ColliderEntry& e, const ColliderShape& desc, const Vec3& scale);
    void rebuild_compound(BodyEntry& b);
    void sync_body(BodyEntry& b);
    void apply_mass(BodyEntry& b);
    void set_body_in_world(BodyEntry& b);
    void sync_standalone(ColliderEntry& e);
    void bring_in_line(ColliderEntry& e);
    void drop_left_participants();
    void write_back(BodyEntry& b);
    void gather();
    void purge(ColliderEntry* e);
    btTransform body_frame(const BodyEntry& b) const;
    void erase_collider(ColliderEntry* e);
    void erase_body(BodyEntry* b);
};

}  // namespace engine
