// The game's sounds, synthesised once at start-up (nothing is downloaded): a clip name maps
// to a sound by the keywords it contains; a name without one gets a soft beep.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace render {

enum class SoundKind { siren, ring, click, engine_hum, crash, music, beep };

struct Sound {
    std::vector<float> samples;  // mono, -1..1
    bool loops = false;          // made to repeat seamlessly (sirens, hums, music)
};

class SoundBank {
public:
    static constexpr int kMusicLoops = 4;

    explicit SoundBank(int sample_rate);

    static SoundKind kind_of(std::string_view clip);
    // The sound for a clip name; music clips pick one of the loops by their name, so each
    // level keeps its own tune.
    const Sound& sound_for(std::string_view clip) const;
    const Sound& sound(SoundKind kind) const;
    int sample_rate() const { return rate_; }

private:
    int rate_;
    std::array<Sound, 6> effects_;  // every kind but music, in enum order
    std::array<Sound, kMusicLoops> music_;
};

}  // namespace render
