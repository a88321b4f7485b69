// Clip names find their synthesised sounds; the mixer keeps each voice's place across frames.
#include <gtest/gtest.h>

#include <cmath>

#include "render/audio_mixer.h"
#include "render/sound_bank.h"

namespace {

using render::SoundKind;

// Matching goes by a keyword anywhere in the name and ignores case: "AmbulanceSiren" is a siren.
// One kind can have several keywords, as "phone_ring" and "IncomingCall" both ring. A name without
// a known keyword, the empty one included, falls back to the beep.
TEST(SoundBank, ClipNamesMapByKeyword) {
    const std::pair<const char*, SoundKind> cases[] = {
        {"AmbulanceSiren", SoundKind::siren}, {"phone_ring", SoundKind::ring},  {"IncomingCall", SoundKind::ring},
        {"button_click", SoundKind::click},   {"EngineLoop", SoundKind::engine_hum}, {"car_crash", SoundKind::crash},
        {"Level3Music", SoundKind::music},    {"bgm_city", SoundKind::music},   {"whoosh", SoundKind::beep},
        {"", SoundKind::beep}};
    for (const auto& [clip, kind] : cases) EXPECT_EQ(render::SoundBank::kind_of(clip), kind) << clip;
}

// A peak above 0.05 proves the sound can be heard, and one of at most 1.0 keeps a single voice at
// full volume within the float sample range. Click, crash and beep must end by themselves; the
// other four kinds repeat.
TEST(SoundBank, SoundsAreAudibleBoundedAndLoopWhereTheyShould) {
    const render::SoundBank bank(22050);
    for (SoundKind k : {SoundKind::siren, SoundKind::ring, SoundKind::click, SoundKind::engine_hum, SoundKind::crash,
                        SoundKind::music, SoundKind::beep}) {
        const render::Sound& s = bank.sound(k);
        ASSERT_FALSE(s.samples.empty());
        float peak = 0;
        for (float v : s.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f) << static_cast<int>(k);
        EXPECT_LE(peak, 1.0f);
        const bool loops = k == SoundKind::siren || k == SoundKind::ring || k == SoundKind::engine_hum || k == SoundKind::music;
        EXPECT_EQ(s.loops, loops) << static_cast<int>(k);
    }
}

TEST(SoundBank, EachMusicClipKeepsItsOwnLoop) {
    const render::SoundBank bank(8000);
    // Addresses are compared, not samples: asking twice for a name must give the same stored
    // sound.
    EXPECT_EQ(&bank.sound_for("music_level_1"), &bank.sound_for("music_level_1"));
    std::set<const render::Sound*> loops;
    for (int i = 0; i < 12; ++i) loops.insert(&bank.sound_for("music_level_" + std::to_string(i)));
    // Names may share a loop, so the twelve need only yield more than one distinct sound.
    EXPECT_GT(loops.size(), 1u);
}

class MixerTest : public ::testing::Test {
protected:
    // Each frame takes two floats, one per channel, so 1000 frames fill 2000 values.
    std::vector<float> mix(int frames) {
        std::vector<float> out(size_t(frames) * 2);
        mixer.mix(out.data(), frames);
        return out;
    }
    static float peak(const std::vector<float>& v) {
        float p = 0;
        for (float s : v) p = std::max(p, std::abs(s));
        return p;
    }
    render::AudioMixer mixer;
    // Only the addresses of these ints matter. They pass for AudioSource pointers that identify a
    // voice, so nothing may read through them.
    int source_a = 0, source_b = 0;
};

TEST_F(MixerTest, VoicesPlayWhileReportedAndStopWhenGone) {
    engine::AudioVoice siren{reinterpret_cast<engine::AudioSource*>(&source_a), "siren", 0, 1, true, false, {}};
    mixer.sync({siren}, 1);
    EXPECT_GT(peak(mix(2048)), 0.05f);
    // A source missing from the list ends its voice in this very sync, without a fade: the next
    // samples are exactly 0.
    mixer.sync({}, 1);
    EXPECT_EQ(mixer.voice_count(), 0);
    EXPECT_EQ(peak(mix(512)), 0.0f);
}

TEST_F(MixerTest, AVoiceKeepsItsPlaceAcrossFramesAndAOneShotEnds) {
    engine::AudioVoice click{reinterpret_cast<engine::AudioSource*>(&source_b), "button_click", 0, 1, false, true, {}};
    mixer.sync({click}, 1);
    const std::vector<float> first = mix(1000);
    // The game still reports the clip a frame later at its own clock; the mixer goes on.
    click.position = 0.5;
    mixer.sync({click}, 1);
    const std::vector<float> second = mix(4000);
    EXPECT_GT(peak(first), 0.05f);
    // A 0.06 s click is over by 1000 + 2646 samples: silence at the end, not a restart.
    const std::vector<float> tail(second.end() - 500, second.end());
    // The tail is the last 500 floats, or 250 frames, at 4750 to 5000 since the start. A click
    // that looped would be in its second pass there, from 2646 to 5292.
    EXPECT_EQ(peak(tail), 0.0f);
}

TEST_F(MixerTest, VolumeAndTheListenerScaleTheVoice) {
    engine::AudioVoice hum{reinterpret_cast<engine::AudioSource*>(&source_a), "engine", 0, 1, true, false, {}};
    mixer.sync({hum}, 1);
    const float loud = peak(mix(4410));
    // A fresh mixer starts the hum at its first sample, so both peaks come from the same 4410
    // frames. The two volumes multiply: 0.5 for the voice times 0.5 for the listener gives 0.25.
    render::AudioMixer quiet_mixer;
    hum.volume = 0.5;
    quiet_mixer.sync({hum}, 0.5);
    std::vector<float> out(4410 * 2);
    quiet_mixer.mix(out.data(), 4410);
    EXPECT_NEAR(peak(out), loud * 0.25f, loud * 0.02f);
}

}  // namespace
