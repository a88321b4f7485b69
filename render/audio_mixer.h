// Plays the world's audio voices through SDL audio. Each frame the window hands over the
// voices playing now; the mixer keeps each one's place between frames, starts new ones where
// the game says they are, and drops those the game no longer reports.
#pragma once

#include <SDL2/SDL_audio.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "render/sound_bank.h"

namespace render {

class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;

    // Opens the default output; without one the mixer stays silent (is_open() false).
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool is_open() const { return device_ != 0; }
    void sync(const std::vector<engine::AudioVoice>& voices, double master_volume);
    // Mixes `frames` stereo frames; the audio thread calls it, tests too.
    void mix(float* out, int frames);
    int voice_count();
    const SoundBank& bank() const { return bank_; }

private:
    struct Voice {
        const void* source;
        std::string clip;
        bool one_shot;
        const Sound* sound;
        double cursor;  // samples into the sound
        float volume;
        bool loop;
    };
    static void callback(void* self, Uint8* stream, int bytes);

    SoundBank bank_{kSampleRate};
    std::mutex mutex_;
    std::vector<Voice> voices_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace render
