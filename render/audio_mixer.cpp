// SDL audio output and the voice mix.
#include "render/audio_mixer.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace render {

namespace {

// The sound libraries SDL tries print their own complaints to stderr when there is no device;
// they are held back while the device is opened, and one line says what happened instead.
class QuietStderr {
public:
    // Keeps a second descriptor on the real stderr, so the destructor can put it back. If dup
    // fails, saved_ is -1 and stderr is left as it was, since it could not be restored.
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

AudioMixer::AudioMixer() {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioMixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    {
        QuietStderr quiet;
        // The last 0 allows no changes to the requested format, so SDL converts for the device and
        // mix() can count on float stereo at kSampleRate.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    // SDL opens a device paused; the callback starts to run with this call.
    if (device_)
        SDL_PauseAudioDevice(device_, 0);
    else
        std::fprintf(stderr, "no sound device (%s): the game plays silently\n", SDL_GetError());
}

AudioMixer::~AudioMixer() {
    // Closing stops the callback before the mutex, voices and bank it uses are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::sync(const std::vector<engine::AudioVoice>& voices, double master_volume) {
    std::vector<Voice> next;
    // The audio thread walks voices_ in mix() under this same lock, so the list is matched and
    // replaced as one step.
    std::lock_guard lock(mutex_);
    for (const engine::AudioVoice& v : voices) {
        const auto same = [&](const Voice& o) {
            return o.source == v.source && o.one_shot == v.one_shot && o.clip == v.clip;
        };
        const auto old = std::find_if(voices_.begin(), voices_.end(), same);
        Voice voice{v.source, v.clip, v.one_shot, &bank_.sound_for(v.clip), 0, 0, false};
        // A voice already playing keeps its place; a new one starts at the reported position, so
        // 0.5 becomes sample 22050.
        voice.cursor = old != voices_.end() ? old->cursor : v.position * kSampleRate;
        voice.volume = static_cast<float>(std::clamp(v.volume * master_volume, 0.0, 1.0));
        voice.loop = v.loop || voice.sound->loops;
        next.push_back(std::move(voice));
    }
    voices_ = std::move(next);
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const auto& samples = v.sound->samples;
        const double length = static_cast<double>(samples.size());
        // An empty sound would give fmod a zero length and leave nothing to index.
        if (samples.empty()) continue;
        for (int i = 0; i < frames; ++i) {
            // A finished voice that does not loop keeps its cursor at the end, so it stays silent
            // until sync() drops it. A looping one wraps: cursor 1000 in a sound of 1000 samples
            // goes back to 0.
            if (v.cursor >= length) {
                if (!v.loop) break;
                v.cursor = std::fmod(v.cursor, length);
            }
            const float s = samples[static_cast<size_t>(v.cursor)] * v.volume;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            v.cursor += 1;
        }
    }
    // Clamped after all voices are summed: two at 0.8 make 1.6, which goes out as 1.0.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int AudioMixer::voice_count() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::callback(void* self, Uint8* stream, int bytes) {
    // A stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    static_cast<AudioMixer*>(self)->mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

}  // namespace render
