// Silent headless audio: playback state and time, loops, one-shots, the listener's pause and
// the voices the window mixes.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Checks sources by their playing state, their clock and the list of voices, with no sound needed.
// Each test builds its sources through source() and lets frames pass at 60 a second, which makes
// every expected time a frame count divided by 60.
class AudioTest : public testing_support::WorldTest {
protected:
    // The listener's pause is static and outlives the world, so a test that sets it would silence
    // the next one.
    void TearDown() override { AudioListener::set_paused(false); }

    AudioSource* source(const char* name, AudioClip clip, bool on_awake = false) {
        Object* o = create_object(name);
        // Hidden while it is being set up, so that showing it finds the clip and play_on_awake
        // already in place.
        o->set_active(false);
        auto* s = o->add_component<AudioSource>();
        s->clip = std::move(clip);
        s->play_on_awake = on_awake;
        o->set_active(true);
        return s;
    }
};

}  // namespace

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTime) {
    AudioSource* click = source("Buttonclick", {"click", 0.5});
    click->play();
    world.set_time_scale(0);
    frames(15);
    EXPECT_TRUE(click->is_playing());
    EXPECT_NEAR(click->time(), 0.25, 1e-9);
    // 31 frames in all are about 0.52 s, just past the clip's 0.5 s, although the time scale is 0.
    frames(16);
    EXPECT_FALSE(click->is_playing());
}

TEST_F(AudioTest, LoopingWrapsAndUnknownLengthPlaysUntilStopped) {
    AudioSource* siren = source("Siren", {"siren", 1});
    siren->loop = true;
    siren->play();
    game_seconds(2.5);
    EXPECT_TRUE(siren->is_playing());
    // 2.5 s into a 1 s loop leaves 0.5.
    EXPECT_NEAR(siren->time(), 0.5, 0.02);

    // No length is given, so the clip has no end of its own and only stop() ends it.
    AudioSource* music = source("Music", {"theme"});
    music->play();
    game_seconds(10);
    EXPECT_TRUE(music->is_playing());
    music->stop();
    EXPECT_FALSE(music->is_playing());
}

TEST_F(AudioTest, PlayOnAwakeWhenShownAndHidingStops) {
    AudioSource* music = source("Audios", {"level1"}, true);
    EXPECT_TRUE(music->is_playing());
    music->object().set_active(false);
    EXPECT_FALSE(music->is_playing());
    music->play();
    EXPECT_FALSE(music->is_playing()) << "a hidden source cannot play";
    // The refused play is not what starts it here: play_on_awake acts at each showing.
    music->object().set_active(true);
    EXPECT_TRUE(music->is_playing());
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource* music = source("Music", {"theme", 60});
    AudioSource* menu = source("Click", {"click", 60});
    menu->ignore_listener_pause = true;
    music->play();
    menu->play();
    frames(6);
    AudioListener::set_paused(true);
    frames(60);
    EXPECT_NEAR(music->time(), 0.1, 1e-9);
    // 66 frames, against the 6 that the held source got before the pause.
    EXPECT_NEAR(menu->time(), 1.1, 1e-9);
    const auto voices = AudioSource::voices();
    // A source held by the pause is left out of the mix altogether.
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "click");
}

TEST_F(AudioTest, VoicesListMainClipsAndOneShots) {
    AudioSource* ring = source("CallRingSound", {"ring", 3});
    ring->volume = 0.5;
    ring->play();
    ring->play_one_shot({"beep", 0.2}, 0.5);
    frames(6);
    auto voices = AudioSource::voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, "ring");
    EXPECT_NEAR(voices[0].position, 0.1, 1e-9);
    EXPECT_EQ(voices[1].clip, "beep");
    EXPECT_TRUE(voices[1].one_shot);
    // The source's volume times the one-shot's own: 0.5 by 0.5.
    EXPECT_EQ(voices[1].volume, 0.25);
    // 18 frames are 0.3 s, past the beep's 0.2 s, while the 3 s ring goes on.
    frames(12);
    EXPECT_EQ(ring->one_shot_count(), 0) << "the one-shot ended";
    ring->stop();
    EXPECT_TRUE(AudioSource::voices().empty());
}
