// Clip animation: playing by name, per-clip speed, keyframed props and clip events.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Runs clips on a door and a fan in game time and reads back position, playing state and event
// counts. Most tests take the door with its two clips and then start one by name. At speed 1 the
// door's x is twice the seconds played, so each expected position gives away how far the clip has
// come.
class AnimationTest : public testing_support::WorldTest {
protected:
    // "Open" slides the door 2 units along x over 1 s; "Idle" loops every 0.5 s.
    Animation* door() {
        Object* o = create_object("Door");
        auto* anim = o->add_component<Animation>();
        // Otherwise a clip would start by itself on the first frame, as the fan's does in the last
        // test.
        anim->play_automatically = false;
        // The key at 1 s is listed before the key at 0 s, and the door still has to move from 0 to
        // 2.
        anim->add_clip({"Open", 1, WrapMode::once, {{"", true, false, {{1, {2, 0, 0}}, {0, {0, 0, 0}}}}}});
        anim->add_clip({"Idle", 0.5, WrapMode::loop, {}});
        return anim;
    }
    double x(Animation* a) const { return a->transform().local_position().x; }
};

}  // namespace

TEST_F(AnimationTest, AOnceClipMovesItsPropAndEnds) {
    Animation* a = door();
    ASSERT_TRUE(a->play("Open"));
    game_seconds(0.5);
    EXPECT_NEAR(x(a), 1, 0.05);
    EXPECT_TRUE(a->is_playing("Open"));
    game_seconds(0.6);
    EXPECT_EQ(x(a), 2);
    EXPECT_FALSE(a->is_playing());
}

TEST_F(AnimationTest, ClipSpeedIsKeptAcrossPlays) {
    Animation* a = door();
    a->set_speed("Open", 0.5);
    a->play("Open");
    game_seconds(1);
    EXPECT_NEAR(x(a), 1, 0.05);
    // Together 2.1 s, just past the 2 s the clip lasts at half speed, so the next play starts from
    // the beginning.
    game_seconds(1.1);
    a->play("Open");
    game_seconds(1);
    EXPECT_NEAR(x(a), 1, 0.05);
    EXPECT_EQ(a->speed("Open"), 0.5);
}

TEST_F(AnimationTest, PlayingTheClipOnNowGoesOnAndAnUnknownClipIsRefused) {
    Animation* a = door();
    a->play("Open");
    game_seconds(0.5);
    a->play("Open");
    game_seconds(0.25);
    // 0.75 s played in all gives 1.5; a restart at the second play would give only 0.5.
    EXPECT_NEAR(x(a), 1.5, 0.05);
    EXPECT_FALSE(a->play("Fly"));
    EXPECT_EQ(a->current_clip(), "Open");
}

TEST_F(AnimationTest, EventsFireOncePerPlayAndOncePerLoop) {
    Animation* a = door();
    int opened = 0, ticks = 0;
    a->on_event("Open", 0.8, [&] { ++opened; });
    a->on_event("Idle", 0.25, [&] { ++ticks; });
    a->play("Open");
    game_seconds(2);
    EXPECT_EQ(opened, 1);
    a->play("Idle");
    game_seconds(1.4);  // passes 0.25, 0.75 and 1.25
    EXPECT_EQ(ticks, 3);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAtStart) {
    Object* o = create_object("Fan");
    auto* a = o->add_component<Animation>();
    a->add_clip({"Spin", 1, WrapMode::loop, {}});
    EXPECT_FALSE(a->is_playing());
    frames(1);
    EXPECT_TRUE(a->is_playing("Spin"));
}
