// Position, rotation and scale of an object relative to its parent.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

enum class Space { self, world };

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Keeps the world pose unless world_position_stays is false.
    void set_parent(Transform* parent, bool world_position_stays = true);
    int child_count() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A slash path of child names below this one ("Canvas/Panel"); null when absent.
    Transform* find(std::string_view path) const;
    Transform* root();
    int sibling_index() const;
    void set_sibling_index(int index);

    const Vec3& local_position() const { return local_position_; }
    void set_local_position(const Vec3& p) {
        local_position_ = p;
        touch();
    }
    const Quat& local_rotation() const { return local_rotation_; }
    void set_local_rotation(const Quat& q);
    const Vec3& local_scale() const { return local_scale_; }
    void set_local_scale(const Vec3& s) {
        local_scale_ = s;
        touch();
    }
    Vec3 local_euler_angles() const { return euler_of(local_rotation_); }
    void set_local_euler_angles(const Vec3& degrees) { set_local_rotation(quat_euler(degrees)); }

    Vec3 position() const;
    void set_position(const Vec3& p);
    Quat rotation() const;
    void set_rotation(const Quat& q);
    Vec3 euler_angles() const { return euler_of(rotation()); }
    void set_euler_angles(const Vec3& degrees) { set_rotation(quat_euler(degrees)); }
    Vec3 lossy_scale() const;

    Vec3 forward() const { return rotation() * vec_forward; }
    Vec3 right() const { return rotation() * vec_right; }
    Vec3 up() const { return rotation() * vec_up; }
    void set_forward(const Vec3& direction) { set_rotation(quat_look_rotation(direction)); }

    // Moves by `delta`, measured along this object's own axes or the world's.
    void translate(const Vec3& delta, Space relative_to = Space::self);
    // Turns by Euler angles (degrees) about this object's own axes or the world's.
    void rotate(const Vec3& degrees, Space relative_to = Space::self);
    void rotate_around(const Vec3& point, const Vec3& axis, double degrees);
    void look_at(const Vec3& target, const Vec3& world_up = vec_up);
    void look_at(const Transform& target, const Vec3& world_up = vec_up);

    // A watched transform is reported to its world (World::take_moved_transforms) when it or
    // a parent moves, turns, scales or changes parent, so a cache of its world pose refreshes
    // only when it must. Watches count: each watch() needs its unwatch().
    void watch();
    void unwatch();
    bool is_watched() const { return watches_ > 0; }
    // Calls `f` on this transform and every watched one below it.
    template <typename F>
    void for_each_watched(F&& f) {
        if (watches_ > 0) f(*this);
        if (watched_below_ > watches_)
            for (Transform* c : children_)
                if (c->watched_below_ > 0) c->for_each_watched(f);
    }

    Vec3 transform_point(const Vec3& local) const;
    Vec3 inverse_transform_point(const Vec3& world) const;
    Vec3 transform_direction(const Vec3& local) const { return rotation() * local; }
    Vec3 inverse_transform_direction(const Vec3& world) const;

private:
    friend class Object;
    friend class World;
    void detach_from_parent();
    void touch() {
        if (watched_below_ > 0 && !moved_) report_moved();
        if (pose_fresh_) go_stale();
    }
    void report_moved();
    void add_watches_to_parents(int64_t count);
    // The world pose is kept once worked out, until this transform or a parent changes. A
    // fresh transform has fresh parents, so a change stops at the first stale one below it.
    void go_stale();
    void make_fresh() const;

    uint32_t watches_ = 0;        // on this transform
    uint32_t watched_below_ = 0;  // on this transform and every one below it
    bool moved_ = false;          // in the world's list of moved transforms
    mutable bool pose_fresh_ = false;
    mutable bool position_kept_ = false;
    mutable bool rotation_kept_ = false;
    mutable Vec3 position_{0};
    mutable Quat rotation_{1, 0, 0, 0};
    // The inverse of the local rotation, for moves written in world space.
    mutable bool inverse_kept_ = false;
    mutable Quat inverse_local_rotation_{1, 0, 0, 0};
    const Quat& inverse_local_rotation() const;

    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 local_position_{0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1};
};

}  // namespace engine
