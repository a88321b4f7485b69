/*
 * Tracks the playback of one main clip and a list of overlapping one-shots. update() moves their
 * positions on, and voices() collects a snapshot of what sounds now from the sources in the
 * current world. A listener pause freezes and silences both kinds, unless the source ignores it,
 * whereas pause() holds only the main clip.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"

namespace engine {

void AudioSource::play() {
    // A source on a hidden object or a disabled source cannot play.
    playing_ = is_live() && static_cast<bool>(clip);
    paused_ = false;
    time_ = 0;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    one_shots_.clear();
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unpause() { paused_ = false; }

bool AudioSource::is_playing() const { return playing_ && !paused_; }

void AudioSource::play_one_shot(const AudioClip& one_shot, double volume_scale) {
    if (!one_shot || !is_live()) return;
    one_shots_.push_back({one_shot, 0, volume_scale});
}

bool AudioSource::held() const {
    return AudioListener::paused() && !ignore_listener_pause;
}

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::update() {
    if (held()) return;
    // Sound runs on the wall clock: the time scale slows the game, not the music.
    const double dt = engine::time().unscaled_delta_time * std::max(pitch, 0.0);
    if (playing_ && !paused_) {
        time_ += dt;
        // A loop keeps the overshoot, so with length 2 a time of 2.1 becomes 0.1 and the rhythm
        // does not drift.
        if (clip.length > 0 && time_ >= clip.length) {
            if (loop)
                time_ = std::fmod(time_, clip.length);
            else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& s : one_shots_) s.position += dt;
    // A one-shot whose length is 0 stays in the list until stop() clears it.
    std::erase_if(one_shots_, [](const OneShot& s) {
        return s.clip.length > 0 && s.position >= s.clip.length;
    });
}

void AudioSource::collect(std::vector<AudioVoice>& out) {
    if (!is_live() || held()) return;
    const Vec3 where = transform().position();
    const double v = std::clamp(volume, 0.0, 1.0);
    if (is_playing()) out.push_back({this, clip.name, time_, v, loop, false, where});
    // One-shots are reported even while the main clip is paused or stopped.
    for (const auto& s : one_shots_)
        out.push_back({this, s.clip.name, s.position, v * s.volume_scale,
                       false, true, where});
}

std::vector<AudioVoice> AudioSource::voices() {
    std::vector<AudioVoice> out;
    if (!World::has_current()) return out;
    for (AudioSource* s : World::current().find_objects_of_type<AudioSource>()) s->collect(out);
    return out;
}

}  // namespace engine
