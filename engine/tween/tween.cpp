/*
 * Moves or scales an object by stepping tweens held in a TweenRunner component, which is added to
 * the object when its first tween is created. Each step uses up the delay, captures the start
 * value once, advances the elapsed time and writes the eased value to the transform. Creating a
 * tween needs a non-null object, while cancelling and querying accept null.
 */
#include "engine/tween/tween.h"

#include "engine/core/object.h"
#include "engine/tween/tween_runner.h"

namespace engine {

// A negative duration becomes 0, which jumps to the target on the first step after the delay.
Tween::Tween(uint64_t id, TweenProperty property, Vec3 to, double duration)
    : id_(id), property_(property), to_(to), duration_(duration < 0 ? 0 : duration) {}

Tween& Tween::set_ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::set_delay(double seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::set_ignore_time_scale(bool on) {
    ignore_time_scale_ = on;
    return *this;
}

Tween& Tween::set_loop_ping_pong(int cycles) {
    // Stores the runs left after the current one, so 3 becomes 2; a negative count stays -1, which
    // is never counted down.
    cycles_left_ = cycles < 0 ? -1 : cycles - 1;
    return *this;
}

Tween& Tween::set_on_complete(std::function<void()> callback) {
    on_complete_ = std::move(callback);
    return *this;
}

bool Tween::step(Object& object, double game_dt, double real_dt) {
    double dt = ignore_time_scale_ ? real_dt : game_dt;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return false;
        // With 0.1 s of delay left and a 0.25 s frame, delay_ is now -0.15, so the tween advances
        // by 0.15 s.
        dt = -delay_;  // the part of the frame after the delay
        delay_ = 0;
    }
    if (!started_) {
        // Captured only once, because ping-pong turns swap from_ and to_ afterwards.
        started_ = true;
        const Transform& tr = object.transform();
        from_ = property_ == TweenProperty::local_position ? tr.local_position() : tr.local_scale();
    }
    elapsed_ += dt;
    // A ping-pong run that ends inside this frame turns round with the rest of the frame.
    while (duration_ > 0 && elapsed_ >= duration_ && cycles_left_ != 0) {
        // Keeps the remainder: 0.6 s into a 0.5 s run leaves 0.1 s of the way back. A zero
        // duration is kept out of this loop, since subtracting it would never end an endless one.
        elapsed_ -= duration_;
        std::swap(from_, to_);
        if (cycles_left_ > 0) --cycles_left_;
    }
    if (duration_ <= 0 || elapsed_ >= duration_) {
        apply(object, 1);
        return true;
    }
    apply(object, ease(ease_, elapsed_ / duration_));
    return false;
}

void Tween::apply(Object& object, double t) const {
    // Unclamped, so back and elastic curves overshoot as they should.
    const Vec3 v = from_ + (to_ - from_) * t;
    Transform& tr = object.transform();
    if (property_ == TweenProperty::local_position)
        tr.set_local_position(v);
    else
        tr.set_local_scale(v);
}

namespace {

TweenRunner& runner_of(Object* object) {
    if (auto* r = object->get_component<TweenRunner>()) return *r;
    return *object->add_component<TweenRunner>();
}

}  // namespace

Tween& move_local(Object* object, const Vec3& to, double duration) {
    return runner_of(object).add(TweenProperty::local_position, to, duration);
}

Tween& scale_to(Object* object, const Vec3& to, double duration) {
    return runner_of(object).add(TweenProperty::local_scale, to, duration);
}

void cancel_tweens(Object* object) {
    if (!object) return;
    if (auto* r = object->get_component<TweenRunner>()) r->cancel_all();
}

void cancel_tween(Object* object, uint64_t id) {
    if (!object) return;
    if (auto* r = object->get_component<TweenRunner>()) r->cancel(id);
}

// A tween still waiting out its delay counts; one whose completion callback is running does not.
bool is_tweening(const Object* object) {
    if (!object) return false;
    const auto* r = object->get_component<TweenRunner>();
    return r && !r->empty();
}

}  // namespace engine
