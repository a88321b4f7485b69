// A sound source. Headless it is silent and keeps state and playback time (real time, as
// sound ignores the time scale); the window plays what voices() reports. A clip of length 0
// has no known end and plays until stopped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AudioClip {
    std::string name;
    double length = 0;  // seconds
    explicit operator bool() const { return !name.empty(); }
};

class AudioSource;

// One sound playing now, for the window to mix.
struct AudioVoice {
    AudioSource* source;
    std::string clip;
    double position;  // seconds into the clip
    double volume;    // the source's volume times the one-shot scale
    bool loop;
    bool one_shot;
    Vec3 world_position;
};

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    double volume = 1;  // 0..1, read clamped
    double pitch = 1;
    // Plays each time the component goes live (object shown or component enabled).
    bool play_on_awake = true;
    // Goes on while the listener is paused (menu sounds).
    bool ignore_listener_pause = false;

    void play();
    void stop();  // the one-shots too
    void pause();
    void unpause();
    bool is_playing() const;
    // Seconds into the main clip.
    double time() const { return time_; }
    // Plays `clip` once over whatever plays, without changing the main clip.
    void play_one_shot(const AudioClip& one_shot, double volume_scale = 1);
    int one_shot_count() const { return static_cast<int>(one_shots_.size()); }

    // Every voice playing now in the current world, silent while the listener is paused.
    static std::vector<AudioVoice> voices();

    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    struct OneShot {
        AudioClip clip;
        double position = 0;
        double volume_scale = 1;
    };
    bool held() const;
    void collect(std::vector<AudioVoice>& out);

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::vector<OneShot> one_shots_;
};

}  // namespace engine
