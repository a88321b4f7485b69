/*
 * Stores each pose relative to the parent and works out the world pose on demand, keeping it until
 * something above changes. World-space setters convert into the parent's space and write local
 * values. A change of pose or parent goes through touch(), which reports watched transforms to the
 * world and marks kept poses stale. Watch counts are summed up the parent chain, so moving a
 * subtree must move its counts too.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Transform::~Transform() {
    // The world's list holds raw pointers, so a listed transform takes itself out before it goes.
    if (moved_) std::erase(owner_.world().moved_transforms_, this);
}

void Transform::watch() {
    ++watches_;
    ++watched_below_;
    add_watches_to_parents(1);
}

void Transform::unwatch() {
    if (watches_ == 0) throw std::logic_error("unwatch without watch");
    --watches_;
    --watched_below_;
    add_watches_to_parents(-1);
}

void Transform::add_watches_to_parents(int64_t count) {
    // Starts at the parent; callers adjust this transform's own count themselves.
    for (Transform* p = parent_; p; p = p->parent_)
        p->watched_below_ = static_cast<uint32_t>(p->watched_below_ + count);
}

void Transform::report_moved() {
    moved_ = true;
    owner_.world().moved_transforms_.push_back(this);
}

void Transform::set_local_rotation(const Quat& q) {
    local_rotation_ = glm::normalize(q);
    // Whatever writes local_rotation_ must also drop the kept inverse, or world-to-local
    // conversions would use the old turn.
    inverse_kept_ = false;
    touch();
}

const Quat& Transform::inverse_local_rotation() const {
    if (!inverse_kept_) {
        inverse_local_rotation_ = glm::inverse(local_rotation_);
        inverse_kept_ = true;
    }
    return inverse_local_rotation_;
}

void Transform::detach_from_parent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Takes the whole subtree's count off the old parents. It has to run before parent_ is
    // cleared, since it walks that chain.
    add_watches_to_parents(-int64_t(watched_below_));
    parent_ = nullptr;
    touch();
}

void Transform::set_parent(Transform* parent, bool world_position_stays) {
    if (parent == parent_) return;
    // The walk begins at the new parent itself, so parenting to oneself is refused too. A cycle
    // would make root() and the other upward walks endless.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("an object cannot be parented to its own child");
    // Read while the old parent still applies; after the detach the same calls would give a
    // different pose.
    const Vec3 pos = position();
    const Quat rot = rotation();
    const bool was_active = owner_.active_in_hierarchy();
    detach_from_parent();
    parent_ = parent;
    add_watches_to_parents(watched_below_);
    // Needed even after the detach, which returns early without touching when there was no old
    // parent.
    touch();
    if (parent) parent->children_.push_back(this);
    if (world_position_stays) {
        // Only position and rotation are restored. The local scale stays, so the world scale can
        // change with the parent.
        set_position(pos);
        set_rotation(rot);
    }
    owner_.hierarchy_activation_changed(was_active);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= child_count())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range for \"" +
                                owner_.name() + "\" with " + std::to_string(child_count()) +
                                " children");
    return children_[index];
}

// Takes one name per round: "Canvas/Panel" looks for Canvas, then for Panel below it. The first
// sibling that matches is final, with no return to a later one of the same name. An empty path
// gives this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (!c->owner_.is_destroying() && c->owner_.name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::sibling_index() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The size no longer counts this transform, so it is itself the last valid place: among 3
    // siblings, index 5 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::go_stale() {
    pose_fresh_ = position_kept_ = rotation_kept_ = false;
    // A stale child can be skipped because nothing below it is fresh: make_fresh() marks parents
    // first.
    for (Transform* c : children_)
        if (c->pose_fresh_) c->go_stale();
}

void Transform::make_fresh() const {
    if (pose_fresh_) return;
    if (parent_) parent_->make_fresh();
    pose_fresh_ = true;
}

Vec3 Transform::position() const {
    if (!position_kept_) {
        position_ = parent_ ? parent_->transform_point(local_position_) : local_position_;
        // Without this a later move of a parent would pass this transform by in go_stale(), and
        // the kept position would be wrong.
        make_fresh();
        position_kept_ = true;
    }
    return position_;
}

void Transform::set_position(const Vec3& p) {
    local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
    touch();
}

Quat Transform::rotation() const {
    if (!rotation_kept_) {
        rotation_ = parent_ ? glm::normalize(parent_->rotation() * local_rotation_) : local_rotation_;
        make_fresh();
        rotation_kept_ = true;
    }
    return rotation_;
}

void Transform::set_rotation(const Quat& q) {
    local_rotation_ =
        glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : glm::normalize(q));
    inverse_kept_ = false;
    touch();
}

Vec3 Transform::lossy_scale() const {
    return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_;
}

void Transform::translate(const Vec3& delta, Space relative_to) {
    // The delta is turned but not scaled, so its length is in world units.
    set_position(position() + (relative_to == Space::self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& degrees, Space relative_to) {
    const Quat q = quat_euler(degrees);
    if (relative_to == Space::self)
        set_local_rotation(local_rotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::rotate_around(const Vec3& point, const Vec3& axis, double degrees) {
    const Quat q = quat_angle_axis(degrees, axis);
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::look_at(const Vec3& target, const Vec3& world_up) {
    const Vec3 d = target - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (magnitude(d) < 1e-12) return;
    set_rotation(quat_look_rotation(d, world_up));
}

void Transform::look_at(const Transform& target, const Vec3& world_up) {
    look_at(target.position(), world_up);
}

Vec3 Transform::transform_point(const Vec3& local) const {
    // Scale, then rotation, then offset: with scale 2, no turn and position 5, a local x of 1
    // becomes 7.
    const Vec3 p = local_rotation_ * (local * local_scale_) + local_position_;
    return parent_ ? parent_->transform_point(p) : p;
}

// Undoes transform_point from the root down, each step in reverse order: 7 - 5 = 2, then 2 / 2 =
// 1.
Vec3 Transform::inverse_transform_point(const Vec3& world) const {
    const Vec3 in_parent = parent_ ? parent_->inverse_transform_point(world) : world;
    const Vec3 unrotated = inverse_local_rotation() * (in_parent - local_position_);
    // An axis scaled to zero has lost its coordinate, so 0 is returned instead of dividing by
    // zero.
    return {local_scale_.x != 0 ? unrotated.x / local_scale_.x : 0,
            local_scale_.y != 0 ? unrotated.y / local_scale_.y : 0,
            local_scale_.z != 0 ? unrotated.z / local_scale_.z : 0};
}

Vec3 Transform::inverse_transform_direction(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

}  // namespace engine
