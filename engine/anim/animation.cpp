/*
 * Plays keyframed clips on an object's transforms and runs callbacks bound to clip times. play()
 * resets an unwrapped clock and poses the object at once; each update() then advances that clock,
 * maps it through the wrap mode to a place in the clip, poses the tracks and runs the events
 * crossed since the previous frame. The plays_ counter changes with every start, which is how
 * update() and fire_events() notice that a callback has begun another clip.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void Animation::add_clip(AnimationClip clip) {
    // sample() binary searches the keys, so they must be in time order; the stable sort keeps keys
    // with equal times as given.
    for (ClipTrack& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    if (default_clip.empty()) default_clip = clip.name;
    if (Clip* existing = find(clip.name)) {
        // Only the data is replaced, so a speed set for this name survives.
        existing->data = std::move(clip);
        return;
    }
    clips_.push_back({std::move(clip), 1});
}

Animation::Clip* Animation::find(const std::string& name) {
    for (Clip& c : clips_)
        if (c.data.name == name) return &c;
    return nullptr;
}

const Animation::Clip* Animation::find(const std::string& name) const {
    return const_cast<Animation*>(this)->find(name);
}

bool Animation::has_clip(const std::string& name) const { return find(name) != nullptr; }

bool Animation::play(const std::string& name) {
    const Clip* clip = find(name);
    if (!clip) {
        debug_log("Animation: no clip \"" + name + "\" on " + object().path());
        return false;
    }
    if (playing_ && current_ == name) return true;
    current_ = name;
    playing_ = true;
    time_ = 0;
    // Makes the first interval include its lower end; otherwise an event at 0 seconds would be
    // missed.
    fresh_ = true;
    ++plays_;
    sample(*clip, 0);
    return true;
}

bool Animation::play() { return play(default_clip); }

// Leaves plays_ and the pose as they are, which is why fire_events() tests playing_ as well.
void Animation::stop() {
    playing_ = false;
    time_ = 0;
}

bool Animation::is_playing() const { return playing_; }
bool Animation::is_playing(const std::string& name) const { return playing_ && current_ == name; }

void Animation::set_speed(const std::string& name, double speed) {
    if (Clip* c = find(name)) c->speed = speed;
}

double Animation::speed(const std::string& name) const {
    const Clip* c = find(name);
    return c ? c->speed : 1;
}

void Animation::on_event(const std::string& clip, double seconds, std::function<void()> callback) {
    events_.push_back({clip, seconds, std::move(callback)});
}

void Animation::start() {
    if (play_automatically && !default_clip.empty() && !playing_) play();
}

double Animation::clip_position(const Clip& clip, double t) {
    const double len = clip.data.length;
    if (len <= 0) return 0;
    switch (clip.data.wrap) {
        case WrapMode::once:
        case WrapMode::clamp_forever: return std::min(t, len);
        case WrapMode::loop: return std::fmod(t, len);
        // With length 2, t = 3 gives m = 3 and position 1, on the way back.
        case WrapMode::ping_pong: {
            const double m = std::fmod(t, 2 * len);
            return m <= len ? m : 2 * len - m;
        }
    }
    return t;
}

void Animation::fire_events(const Clip& clip, double from, double to, bool inclusive) {
    const double len = clip.data.length;
    const bool repeats = clip.data.wrap == WrapMode::loop || clip.data.wrap == WrapMode::ping_pong;
    const long first = repeats && len > 0 ? static_cast<long>(std::floor(from / len)) : 0;
    const long last = repeats && len > 0 ? static_cast<long>(std::floor(to / len)) : 0;
    // Callbacks are gathered before any runs, because one may call on_event() and grow events_
    // during the loop.
    std::vector<std::function<void()>> due;
    for (long pass = first; pass <= last; ++pass)
        for (const Event& e : events_) {
            if (e.clip != clip.data.name) continue;
            // Ping-pong's backward passes meet the event from the end.
            const bool backward = clip.data.wrap == WrapMode::ping_pong && pass % 2 == 1;
            // With length 2, a ping-pong event at 0.5 falls at 0.5 on pass 0 and at 2 + 1.5 = 3.5
            // on pass 1.
            const double at = static_cast<double>(pass) * len + (backward ? len - e.seconds : e.seconds);
            // The lower end is normally open, so an event exactly on a frame boundary does not run
            // in both frames.
            if ((inclusive ? at >= from : at > from) && at <= to) due.push_back(e.callback);
        }
    const int play = plays_;
    for (auto& callback : due) {
        World::guard(this, "animation event", callback);
        if (plays_ != play || !playing_) return;
    }
}

void Animation::update() {
    if (!playing_) return;
    const Clip* clip = find(current_);
    if (!clip) return;
    const double len = clip->data.length;
    const double from = time_;
    const bool inclusive = fresh_;
    fresh_ = false;
    // A negative speed counts as 0, which keeps from <= to for fire_events().
    time_ += std::max(0.0, time().delta_time * clip->speed);
    const bool ends = clip->data.wrap == WrapMode::once && time_ >= len;
    if (ends) time_ = len;
    sample(*clip, clip_position(*clip, time_));
    const int play = plays_;
    fire_events(*clip, from, time_, inclusive);
    // Cleared only after the events, since fire_events() stops once playing_ is false; a clip
    // started by a callback stays on.
    if (ends && plays_ == play) playing_ = false;
}

void Animation::sample(const Clip& clip, double t) {
    for (const ClipTrack& track : clip.data.tracks) {
        if (track.keys.empty()) continue;
        Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
        if (!target) continue;
        const auto& keys = track.keys;
        // With keys at 0, 1 and 3 and t = 2, hi is the key at 3 and f is 0.5.
        auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                                   [](double v, const ClipKey& k) { return v < k.time; });
        Vec3 p;
        Quat q;
        // Before the first key or from the last one on, the nearest key's pose holds.
        if (hi == keys.begin() || hi == keys.end()) {
            const ClipKey& k = hi == keys.begin() ? keys.front() : keys.back();
            p = k.position;
            q = k.rotation;
        } else {
            const ClipKey& a = *(hi - 1);
            const ClipKey& b = *hi;
            const double span = b.time - a.time;
            const double f = span > 0 ? (t - a.time) / span : 1;
            p = lerp(a.position, b.position, f);
            q = quat_slerp(a.rotation, b.rotation, f);
        }
        if (track.animate_position) target->set_local_position(p);
        if (track.animate_rotation) target->set_local_rotation(q);
    }
}

}  // namespace engine
