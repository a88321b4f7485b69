/*
 * Owns one object's tweens and steps them on each update. Cancelling marks a tween dead and
 * sweep() erases it, but during an update the erasing waits until the loop ends, so indices and
 * the tween being stepped stay valid.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {
// Starts at 1, leaving 0 free to mean no tween, as ScalePulse uses it.
uint64_t g_next_tween_id = 1;
}

Tween& TweenRunner::add(TweenProperty property, const Vec3& to, double duration) {
    // Held by pointer, so references handed out earlier survive growth of the vector.
    tweens_.push_back(std::make_unique<Tween>(g_next_tween_id++, property, to, duration));
    return *tweens_.back();
}

void TweenRunner::cancel_all() {
    for (auto& t : tweens_) t->dead_ = true;
    sweep();
}

void TweenRunner::cancel(uint64_t id) {
    for (auto& t : tweens_)
        if (t->id_ == id) t->dead_ = true;
    sweep();
}

bool TweenRunner::empty() const {
    return std::none_of(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead_; });
}

void TweenRunner::update() {
    const Time& clock = time();
    stepping_ = true;
    // By index: a completion callback may start or cancel tweens of this object.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.dead_ || !t.step(object(), clock.delta_time, clock.unscaled_delta_time)) continue;
        // Marked before the callback runs, so is_tweening() inside it no longer counts this tween.
        t.dead_ = true;
        if (auto done = std::move(t.on_complete_))
            World::guard(this, "tween on_complete", [&done] { done(); });
    }
    stepping_ = false;
    sweep();
}

void TweenRunner::sweep() {
    if (stepping_) return;
    std::erase_if(tweens_, [](auto& t) { return t->dead_; });
}

}  // namespace engine
