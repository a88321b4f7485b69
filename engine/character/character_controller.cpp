// The robot's walk: each fixed step, before Bullet steps, the capsule is swept through the
// world (lift by the step height, slide along walls, drop back and snap to the ground).
#include "engine/character/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/character/orbit_camera.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/internal/bullet_world.h"

namespace engine {

namespace {

constexpr double kSkin = 0.02;  // kept between the capsule and what it touches
// Each contact uses up one pass; motion still left after the last pass is dropped.
constexpr int kSlideIterations = 4;

btTransform at(const Vec3& p) {
    btTransform t = btTransform::getIdentity();
    t.setOrigin(to_bt(p));
    return t;
}

}  // namespace

// Does the sweeping and the per-step walk for its owner. It is registered with the physics world
// while the component is enabled, and that world must outlive the registration.
struct CharacterController::Impl : StepListener {
    explicit Impl(CharacterController& owner) : owner(owner) {}

    void before_step(double dt) override;

    // The capsule's centre for a given object position.
    Vec3 centre(const Vec3& position) const { return position + owner.center(); }
    void ensure_shape();
    // Sweeps the capsule centre from `from` by `delta`; the fraction of `delta` that is free.
    double sweep(const Vec3& from, const Vec3& delta, physics_detail::SweepHit* hit);
    // Collide and slide; returns the new centre.
    Vec3 slide(Vec3 from, Vec3 delta);
    double move(const Vec3& displacement, bool with_ground);

    CharacterController& owner;
    // Set in awake() and null again after on_destroy(), so code that may run outside that span has
    // to test it.
    PhysicsWorld* physics = nullptr;
    std::unique_ptr<btCapsuleShape> shape;
    double shape_radius = -1, shape_height = -1;
    // True while before_step() runs, which tells the public move() to leave out sync().
    bool in_step = false;
};

void CharacterController::Impl::ensure_shape() {
    // Swept a skin thinner, so a capsule resting on the ground does not start inside it.
    const double r = std::max(owner.radius() - kSkin, 0.01);
    // Bullet takes the distance between the cap centres, not the full height. Height 1.8 and
    // radius 0.3 give 1.2 here, and with the swept radius of 0.28 the capsule is 1.76 tall, a skin
    // short at each end.
    const double h = std::max(owner.height() - 2 * owner.radius(), 0.0);
    if (shape && r == shape_radius && h == shape_height) return;
    shape = std::make_unique<btCapsuleShape>(btScalar(r), btScalar(h));
    shape_radius = r;
    shape_height = h;
}

double CharacterController::Impl::sweep(const Vec3& from, const Vec3& delta,
                                        physics_detail::SweepHit* hit) {
    // A negligible move counts as free and leaves hit untouched, so callers read hit only when the
    // fraction is below 1.
    if (magnitude(delta) < 1e-9) return 1;
    physics_detail::SweepHit h;
    if (!physics->impl().sweep(*shape, at(from), at(from + delta), &owner.object(), &h)) return 1;
    if (hit) *hit = h;
    return h.fraction;
}

Vec3 CharacterController::Impl::slide(Vec3 from, Vec3 delta) {
    for (int i = 0; i < kSlideIterations && magnitude(delta) > 1e-6; ++i) {
        physics_detail::SweepHit hit;
        const double free = sweep(from, delta, &hit);
        if (free >= 1) return from + delta;
        const double len = magnitude(delta);
        const Vec3 dir = delta / len;
        // Stops a skin short of the contact: a move of 1 that is free to 0.5 advances 0.48. The
        // clamp prevents a backward step when the contact is nearer than the skin.
        from += dir * std::max(0.0, free * len - kSkin);
        Vec3 rest = delta * (1 - free);
        // Removes the part of the motion that points into the surface. A rest of (3, 0, 4) against
        // the normal (-1, 0, 0) becomes (0, 0, 4), which runs along the wall.
        rest -= hit.normal * glm::dot(rest, hit.normal);
        delta = rest;
    }
    return from;
}

double CharacterController::Impl::move(const Vec3& displacement, bool with_ground) {
    ensure_shape();
    Transform& t = owner.transform();
    const Vec3 start = t.position();
    Vec3 c = centre(start);
    const Vec3 flat(displacement.x, 0, displacement.z);
    const bool walking = with_ground && !owner.flying_;
    // The slope limit expressed as the least upward part of a ground normal; a limit of 60 degrees
    // gives 0.5.
    const double min_up = std::cos(glm::radians(owner.max_slope));

    double lifted = 0;
    if (walking && owner.grounded_ && magnitude(flat) > 1e-9) {
        // Lift by the step height so a kerb is stepped over instead of blocking.
        const Vec3 up(0, owner.step_offset, 0);
        // A low ceiling shortens the lift, and the amount really lifted is kept so that the probe
        // below can take it back.
        lifted = owner.step_offset * std::max(0.0, sweep(c, up, nullptr));
        lifted = std::max(0.0, lifted - kSkin);
        c.y += lifted;
    }
    c = slide(c, flat);
    if (!walking) {
        c = slide(c, Vec3(0, displacement.y, 0));
        if (owner.flying_) owner.grounded_ = false;
    } else {
        const double fall = std::max(0.0, -displacement.y);
        const double rise = std::max(0.0, displacement.y);
        if (rise > 0) c = slide(c, Vec3(0, rise, 0));
        // Only a capsule that was already grounded is pulled down, so it follows descending ground
        // while an airborne one falls by its own speed.
        const double snap = owner.grounded_ ? owner.ground_snap : 0;
        // With a lift of 0.3, a fall of 0.1 and a snap of 0.1 the probe is 0.5; a hit at fraction
        // 0.8 lowers the capsule by 0.4 - 0.02 = 0.38.
        const double probe = lifted + fall + snap;
        physics_detail::SweepHit hit;
        const double free = probe > 0 ? sweep(c, Vec3(0, -probe, 0), &hit) : 1;
        // A surface that is too steep does not count as ground, and the slide below lets the
        // capsule slip down along it.
        if (free < 1 && hit.normal.y >= min_up) {
            c.y -= std::max(0.0, free * probe - kSkin);
            owner.grounded_ = true;
        } else {
            // No ground within reach: drop by what was lifted and the fall only.
            c = slide(c, Vec3(0, -(lifted + fall), 0));
            owner.grounded_ = false;
        }
    }
    const Vec3 end = c - owner.center();
    t.set_position(end);
    physics->impl().place_collider(owner);
    return magnitude(end - start);
}

void CharacterController::Impl::before_step(double dt) {
    // A non-kinematic rigidbody moves the object itself, so the walk stands aside and clears its
    // speeds.
    if (!owner.is_live() || owner.driven_by_body()) {
        owner.velocity_ = Vec3(0);
        owner.vertical_speed_ = 0;
        return;
    }
    in_step = true;
    Vec2 stick(0);
    if (owner.input_enabled)
        stick = {get_axis(owner.horizontal_axis), get_axis(owner.vertical_axis)};
    // Keeps diagonals from being faster: (1, 1) is scaled to length 1, while a half-pressed stick
    // still walks at half speed.
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    const OrbitCamera* cam = owner.camera.get();
    const Vec3 forward = cam ? cam->flat_forward() : vec_forward;
    const Vec3 right = cam ? cam->flat_right() : vec_right;
    const Vec3 dir = right * stick.x + forward * stick.y;
    const double speed = owner.flying_ ? owner.fly_speed : owner.walk_speed;
    Vec3 displacement = dir * speed * dt;

    if (owner.flying_) {
        const double up = owner.input_enabled
                              ? std::clamp(get_axis(owner.fly_axis), -1.0, 1.0)
                              : 0.0;
        displacement.y = up * owner.fly_vertical_speed * dt;
        owner.vertical_speed_ = 0;
    } else {
        // Starting from 0 on the ground keeps gravity from building up over the steps, which would
        // otherwise turn walking off a ledge into a sudden plunge.
        if (owner.grounded_) owner.vertical_speed_ = 0;
        owner.vertical_speed_ += physics->gravity().y * dt;
        displacement.y = owner.vertical_speed_ * dt;
    }
    const Vec3 before = owner.transform().position();
    move(displacement, true);
    if (owner.grounded_) owner.vertical_speed_ = 0;
    // Measured from the distance really covered, so walking against a wall reads as little or no
    // speed.
    owner.velocity_ = (owner.transform().position() - before) / dt;

    // Without a direction there is nothing to face, so the last rotation stays.
    if (magnitude(dir) > 1e-6) {
        Transform& t = owner.transform();
        t.set_rotation(quat_rotate_towards(t.rotation(), quat_look_rotation(dir),
                                           owner.turn_speed * dt));
        physics->impl().place_collider(owner);
    }
    in_step = false;
}

// ---- CharacterController ----

CharacterController::CharacterController() : impl_(std::make_unique<Impl>(*this)) {
    // Puts the capsule's centre half its height up, so the object's position is at its feet.
    set_center({0, height_ / 2, 0});
}

void CharacterController::set_radius(double radius) {
    radius_ = radius;
    changed();
}

void CharacterController::set_height(double height) {
    height_ = height;
    changed();
}

CharacterController::~CharacterController() {
    if (impl_->physics) impl_->physics->remove_listener(impl_.get());
}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::capsule;
    s.radius = radius_;
    s.height = height_;
    s.direction = 1;
    return s;
}

bool CharacterController::driven_by_body() const {
    const Rigidbody* rb = attached_rigidbody();
    return rb && !rb->is_kinematic();
}

// Clearing the speed and the ground flag means that leaving flight starts a fresh fall, with no
// snap to the ground on the first step.
void CharacterController::set_flying(bool on) {
    flying_ = on;
    vertical_speed_ = 0;
    grounded_ = false;
}

// Moves without step lifting or ground probing and returns the straight distance covered, which is
// 0 before awake() or when a body drives the object.
double CharacterController::move(const Vec3& displacement) {
    if (!impl_->physics || driven_by_body()) return 0;
    if (!impl_->in_step) impl_->physics->sync();
    return impl_->move(displacement, false);
}

void CharacterController::awake() { impl_->physics = &physics_world(object().world()); }

void CharacterController::on_enable() {
    Collider::on_enable();
    impl_->physics->add_listener(impl_.get());
}

void CharacterController::on_disable() {
    Collider::on_disable();
    impl_->physics->remove_listener(impl_.get());
    velocity_ = Vec3(0);
}

void CharacterController::on_destroy() {
    Collider::on_destroy();
    if (impl_->physics) impl_->physics->remove_listener(impl_.get());
    // Makes later move() calls return 0 and keeps the destructor from using the world again.
    impl_->physics = nullptr;
}

}  // namespace engine
