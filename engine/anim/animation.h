// Clip animation: named clips with a length and a wrap mode, played by name at a per-clip
// speed. A clip may carry transform keyframes (local position and rotation over time) so a
// cut-scene prop moves headless as in the window, and events at clip times that a scene
// builder binds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class WrapMode { once, loop, ping_pong, clamp_forever };

struct ClipKey {
    double time = 0;  // seconds from the clip's start
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// Keys for one transform: `path` is a slash path of children below the animated object,
// empty for the object itself. Keys are sorted by time when the clip is added.
struct ClipTrack {
    std::string path;
    bool animate_position = true;
    bool animate_rotation = true;
    std::vector<ClipKey> keys;
};

struct AnimationClip {
    std::string name;
    double length = 1;
    WrapMode wrap = WrapMode::once;
    std::vector<ClipTrack> tracks;
};

class Animation : public Component {
public:
    // The first clip added becomes the default clip unless one is named.
    void add_clip(AnimationClip clip);
    bool has_clip(const std::string& name) const;
    std::string default_clip;
    // Plays the default clip when the component starts.
    bool play_automatically = true;

    // Starts the clip from its beginning and stops the others; a clip that is already
    // playing goes on where it is. An unknown name writes a debug-log line and returns false.
    bool play(const std::string& name);
    bool play();
    void stop();
    bool is_playing() const;
    bool is_playing(const std::string& name) const;
    // The clip on now ("" when none), and its time in seconds since it was played.
    const std::string& current_clip() const { return current_; }
    double clip_time() const { return time_; }

    // Per-clip speed, kept across plays (1 is normal; an unknown clip reads 1).
    void set_speed(const std::string& name, double speed);
    double speed(const std::string& name) const;

    // Runs `callback` each time the clip's time passes `seconds` (once per loop).
    void on_event(const std::string& clip, double seconds, std::function<void()> callback);

    void start() override;
    void update() override;

private:
    struct Clip {
        AnimationClip data;
        double speed = 1;
    };
    struct Event {
        std::string clip;
        double seconds;
        std::function<void()> callback;
    };

    Clip* find(const std::string& name);
    const Clip* find(const std::string& name) const;
    void fire_events(const Clip& clip, double from, double to, bool inclusive);
    void sample(const Clip& clip, double clip_seconds);
    // Where in the clip the unwrapped time lands, by its wrap mode.
    static double clip_position(const Clip& clip, double unwrapped);

    std::vector<Clip> clips_;
    std::vector<Event> events_;
    std::string current_;
    bool playing_ = false;
    double time_ = 0;    // unwrapped seconds since play
    bool fresh_ = false; // just played: events at the start time fire
    int plays_ = 0;
};

}  // namespace engine
