// Synthesis of the sound set: simple oscillators, noise and envelopes.
#include "render/sound_bank.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

namespace render {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Samples `wave` at t = i / rate and clamps to -1..1. The calls run once per sample in rising t,
// which lets siren and crash carry state from one sample to the next. At 48000 Hz, 2 s gives 96000
// samples.
Sound make(int rate, double seconds, bool loops, const std::function<double(double)>& wave) {
    Sound s;
    s.loops = loops;
    s.samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = static_cast<float>(std::clamp(wave(double(i) / rate), -1.0, 1.0));
    return s;
}

// Rises and falls over 2 s: the wail of an emergency vehicle.
Sound siren(int rate) {
    double phase = 0;
    return make(rate, 2.0, true, [phase, rate](double t) mutable {
        // Sweeps from 450 Hz at t = 0 up to 950 Hz at t = 1 and back.
        const double f = 700 + 250 * std::sin(kTau * t / 2.0 - std::numbers::pi / 2);
        // The phase is summed sample by sample because the pitch varies; multiplying the current f
        // by t would bend the sweep. The mean of 700 Hz makes 1400 whole cycles in 2 s, so the
        // loop joins up.
        phase += kTau * f / rate;
        // asin(sin(x)) is a triangle wave within ±pi/2, scaled here to ±0.3.
        return 0.3 * (2 / std::numbers::pi) * std::asin(std::sin(phase));
    });
}

Sound ring(int rate) {
    return make(rate, 3.0, true, [](double t) {
        // Two 0.4 s bursts, then 2 s of silence. Both tones complete whole cycles at 0.4, 0.6 and
        // 1.0 s, so the bursts start and stop at zero without a click.
        const bool on = t < 0.4 || (t >= 0.6 && t < 1.0);
        return on ? 0.2 * (std::sin(kTau * 440 * t) + std::sin(kTau * 480 * t)) : 0.0;
    });
}

Sound click(int rate) {
    return make(rate, 0.06, false, [](double t) { return 0.5 * std::exp(-t * 80) * std::sin(kTau * 1500 * t); });
}

// A low saw with a slow swell; 1 s holds whole periods of both, so it loops without a seam.
Sound engine_hum(int rate) {
    return make(rate, 1.0, true, [](double t) {
        // Distance to the nearest whole number, doubled: a 55 Hz ramp from -1 to 1.
        const double saw = 2 * (t * 55 - std::floor(t * 55 + 0.5));
        return (0.12 * saw + 0.1 * std::sin(kTau * 110 * t)) * (0.85 + 0.15 * std::sin(kTau * t));
    });
}

Sound crash(int rate) {
    // The fixed seed gives the same crash on every start.
    std::minstd_rand noise(7);
    std::uniform_real_distribution<double> n(-1, 1);
    return make(rate, 1.2, false, [noise, n](double t) mutable {
        return 0.6 * std::exp(-t * 4) * n(noise) + 0.4 * std::exp(-t * 10) * std::sin(kTau * 60 * t);
    });
}

Sound beep(int rate) {
    return make(rate, 0.15, false, [](double t) {
        // The half sine over 0.15 s fades the tone in from zero and back to zero.
        return 0.2 * std::sin(std::numbers::pi * t / 0.15) * std::sin(kTau * 660 * t);
    });
}

// Eight bars of bass and arpeggio over a four-chord round; `variant` picks key and tempo.
Sound music(int rate, int variant) {
    // Semitones above the root.
    static constexpr int chords[4][3] = {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}};
    const double root = 196.0 * std::pow(2.0, variant * 2 / 12.0);
    // Variant 0 plays 0.25 s steps for 16 s; variant 3 plays 0.19 s steps for 12.16 s.
    const double beat = 0.25 - 0.02 * variant;
    const double seconds = beat * 64;  // 16 beats a chord
    return make(rate, seconds, true, [=](double t) {
        const int step = static_cast<int>(t / beat);
        const int* chord = chords[(step / 16) % 4];
        const double in_step = t - step * beat;
        // Cycles through the chord's three notes, every second group an octave higher. Step 20 is
        // in the second chord, takes note 20 % 3 = 2, so 16 semitones, and stays in the lower
        // octave as 20 % 6 = 2.
        const double note = root * std::pow(2.0, chord[step % 3] / 12.0) * (step % 6 < 3 ? 1 : 2);
        const double bass = root / 2 * std::pow(2.0, chord[0] / 12.0);
        const double env = std::exp(-in_step * 9);
        return 0.12 * env * std::sin(kTau * note * t) + 0.08 * std::sin(kTau * bass * t);
    });
}

}  // namespace

SoundBank::SoundBank(int sample_rate) : rate_(sample_rate) {
    // Must follow the enum order without music, since sound() indexes by it.
    effects_ = {siren(rate_), ring(rate_), click(rate_), engine_hum(rate_), crash(rate_), beep(rate_)};
    for (int i = 0; i < kMusicLoops; ++i) music_[i] = music(rate_, i);
}

SoundKind SoundBank::kind_of(std::string_view clip) {
    std::string name(clip);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<const char*, SoundKind> keywords[] = {
        {"siren", SoundKind::siren},    {"ambulance", SoundKind::siren}, {"ring", SoundKind::ring},
        {"phone", SoundKind::ring},     {"call", SoundKind::ring},       {"click", SoundKind::click},
        {"button", SoundKind::click},   {"tap", SoundKind::click},       {"engine", SoundKind::engine_hum},
        {"hum", SoundKind::engine_hum}, {"motor", SoundKind::engine_hum}, {"crash", SoundKind::crash},
        {"hit", SoundKind::crash},      {"collide", SoundKind::crash},   {"explo", SoundKind::crash},
        {"music", SoundKind::music},    {"bgm", SoundKind::music},       {"theme", SoundKind::music},
        {"song", SoundKind::music},     {"level", SoundKind::music}};
    // The first match in table order wins, wherever it sits in the name: "level_click" is a click,
    // as that word is listed before "level".
    for (const auto& [word, kind] : keywords)
        if (name.find(word) != std::string::npos) return kind;
    return SoundKind::beep;
}

const Sound& SoundBank::sound(SoundKind kind) const {
    if (kind == SoundKind::music) return music_[0];
    const int i = static_cast<int>(kind);
    // Kinds after music sit one slot lower: beep is 6 in the enum but effects_[5].
    return effects_[kind > SoundKind::music ? i - 1 : i];
}

const Sound& SoundBank::sound_for(std::string_view clip) const {
    const SoundKind kind = kind_of(clip);
    if (kind == SoundKind::music) return music_[std::hash<std::string_view>{}(clip) % kMusicLoops];
    return sound(kind);
}

}  // namespace render
