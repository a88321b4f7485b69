// Tweens: a position (local space) or scale of an object driven from where it is to a target
// over a duration, with an easing curve, a delay, a completion callback, optional ping-pong
// looping, in game time or in real time (unscaled, so it runs at time scale 0). A tween
// belongs to its object: it advances while the object is active and dies with it.
//
//   move_local(panel, {0, 0, 0}, 1).set_ease(Ease::in_out_back).set_delay(0.5)
//       .set_ignore_time_scale(true).set_on_complete([] { ... });
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenRunner;

enum class TweenProperty { local_position, local_scale };

class Tween {
public:
    // Configuration, meant for the statement that creates the tween: the reference is good
    // until the tween completes or is cancelled.
    Tween& set_ease(Ease curve);
    Tween& set_delay(double seconds);
    Tween& set_ignore_time_scale(bool on);
    // Back and forth for ever (or `cycles` one-way runs); no completion while it loops.
    Tween& set_loop_ping_pong(int cycles = -1);
    // Runs once, after the last value is applied.
    Tween& set_on_complete(std::function<void()> callback);

    uint64_t id() const { return id_; }
    TweenProperty property() const { return property_; }
    const Vec3& from() const { return from_; }
    const Vec3& to() const { return to_; }
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }

    // Advances by `dt` seconds (after the delay); returns true when the tween is over.
    bool step(Object& object, double game_dt, double real_dt);

    Tween(uint64_t id, TweenProperty property, Vec3 to, double duration);

private:
    friend class TweenRunner;
    void apply(Object& object, double t) const;

    uint64_t id_;
    TweenProperty property_;
    Vec3 from_{0};
    Vec3 to_;
    double duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
    Ease ease_ = Ease::linear;
    bool ignore_time_scale_ = false;
    int cycles_left_ = 0;  // ping-pong runs after this one; -1 for ever
    std::function<void()> on_complete_;
    bool dead_ = false;
};

// The start value is read when the tween begins, after its delay.
Tween& move_local(Object* object, const Vec3& to, double duration);
Tween& scale_to(Object* object, const Vec3& to, double duration);
// Ends the object's tweens where they are, without their completion callbacks.
void cancel_tweens(Object* object);
void cancel_tween(Object* object, uint64_t id);
bool is_tweening(const Object* object);

}  // namespace engine
