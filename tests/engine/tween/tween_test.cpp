// Tweens in game and real time, their delay, completion and cancelling, and the scale pulse.
#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/tween/scale_pulse.h"
#include "engine/tween/tween.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Moves a panel from y = 1000 towards the origin and reads its position after a counted number of
// frames. Sixty frames make one second, so the expected heights follow from the frame counts. The
// world's time scale decides how far game-time tweens get, while tweens that ignore it run on real
// time. Later tests change the object during a tween, by moving, cancelling, chaining or hiding
// it, and the last drives the scale pulse in the same way.
class TweenTest : public testing_support::WorldTest {
protected:
    Object* panel() {
        Object* o = create_object("Panel");
        o->transform().set_local_position({0, 1000, 0});
        return o;
    }
};

}  // namespace

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroAndCompletesOnce) {
    Object* o = panel();
    int completed = 0;
    world.set_time_scale(0);
    move_local(o, {0, 0, 0}, 1)
        .set_ease(Ease::in_out_back)
        .set_ignore_time_scale(true)
        .set_on_complete([&] { ++completed; });

    frames(30);  // half a second of real time
    EXPECT_NEAR(o->transform().local_position().y, 1000 * (1 - ease(Ease::in_out_back, 0.5)), 1e-3);
    // At 45 frames the curve is at 0.75, where in_out_back gives 1.0996818, so y is about -99.7.
    frames(15);
    EXPECT_LT(o->transform().local_position().y, 0) << "ease-in-out-back overshoots its end";
    // Frame 65 is past the one-second end, and the position must then be exactly the target, with
    // no rounding left over.
    frames(20);
    EXPECT_EQ(o->transform().local_position(), Vec3(0, 0, 0));
    EXPECT_EQ(completed, 1);
    frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(is_tweening(o));
}

TEST_F(TweenTest, GameTimeTweenWaitsWhileTimeIsStopped) {
    Object* o = panel();
    world.set_time_scale(0);
    move_local(o, {0, 0, 0}, 1);
    frames(90);
    EXPECT_EQ(o->transform().local_position().y, 1000);
    world.set_time_scale(2);
    // At time scale 2, 31 frames give 31 / 60 * 2 = 1.03 s. Thirty would land right on the end, so
    // one more allows for rounding.
    frames(31);  // just over one second of game time
    EXPECT_EQ(o->transform().local_position().y, 0);
}

TEST_F(TweenTest, DelayHoldsAndTheStartIsReadWhenTheTweenBegins) {
    Object* o = panel();
    move_local(o, {0, 0, 0}, 1).set_delay(0.5);
    // 15 frames are 0.25 s, half of the delay.
    frames(15);
    EXPECT_EQ(o->transform().local_position().y, 1000);
    o->transform().set_local_position({0, 200, 0});  // moved during the delay
    frames(45);  // 0.5 s into the tween, linear
    // Halfway from 200 to 0 is 100. A start read when the tween was created would give 500
    // instead.
    EXPECT_NEAR(o->transform().local_position().y, 100, 1);
}

TEST_F(TweenTest, CancelStopsWhereItIsWithoutCompletion) {
    Object* o = panel();
    bool completed = false;
    move_local(o, {0, 0, 0}, 1).set_on_complete([&] { completed = true; });
    frames(30);
    const double y = o->transform().local_position().y;
    cancel_tweens(o);
    frames(60);
    EXPECT_EQ(o->transform().local_position().y, y);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOfTheSameObject) {
    Object* o = panel();
    int legs = 0;
    // The callback adds a tween to the object whose tween is just ending, so finishing the first
    // must not remove the second. The two legs take 60 frames together, and 70 leaves a margin.
    move_local(o, {0, 0, 0}, 0.5).set_on_complete([&] {
        ++legs;
        move_local(o, {50, 0, 0}, 0.5).set_on_complete([&] { ++legs; });
    });
    frames(70);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(o->transform().local_position(), Vec3(50, 0, 0));
}

TEST_F(TweenTest, ATweenPausesWhileItsObjectIsHidden) {
    Object* o = panel();
    move_local(o, {0, 0, 0}, 1);
    frames(30);
    o->set_active(false);
    frames(120);
    o->set_active(true);
    // The two hidden seconds would have finished the tween had it kept running. The tolerance of
    // 20 is a little over one frame's move, 1000 / 60 = 16.7.
    EXPECT_NEAR(o->transform().local_position().y, 500, 20);
    EXPECT_TRUE(is_tweening(o));
}

TEST_F(TweenTest, ScalePulseGrowsAndShrinksInRealTimeAndRestoresOnDisable) {
    Object* o = create_object("ModeButton");
    auto* pulse = o->add_component<ScalePulse>();
    pulse->scale = 1.2;
    pulse->half_period = 0.5;
    world.set_time_scale(0);
    // Switching off and on after setting the fields makes the pulse begin with 1.2 and 0.5, not
    // with the values it had when it was added.
    pulse->set_enabled(false);
    pulse->set_enabled(true);

    frames(30);
    EXPECT_NEAR(o->transform().local_scale().x, 1.2, 1e-6);
    frames(30);
    EXPECT_NEAR(o->transform().local_scale().x, 1.0, 1e-6);
    // 15 frames are half of a half period, so the scale is on its way up again when the pulse is
    // switched off, and the restore to 1 is a real change.
    frames(15);
    EXPECT_GT(o->transform().local_scale().x, 1.05) << "it keeps pulsing";
    pulse->set_enabled(false);
    EXPECT_EQ(o->transform().local_scale(), Vec3(1));
    frames(10);
    EXPECT_EQ(o->transform().local_scale(), Vec3(1));
}
