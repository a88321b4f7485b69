// The small scene behaviours: self-destroying and self-hiding objects, object switches, the
// blinking light, the spinning props and the hand IK switch.
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/fx/light.h"
#include "engine/input/input.h"
#include "game/scenes/DestroyThis.h"
#include "game/scenes/EnableIK.h"
#include "game/scenes/FanRotate.h"
#include "game/scenes/IKHandler.h"
#include "game/scenes/LightOnOff.h"
#include "game/scenes/Movement.h"
#include "game/scenes/OffOnObjects.h"
#include "game/scenes/OffThis.h"
#include "game/scenes/OnOffObjects.h"
#include "game/scenes/Player.h"
#include "game/scenes/Rotate.h"
#include "game/scenes/RotateBullet.h"
#include "game/scenes/rotation1.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace {

using SmallSceneBehavioursTest = testing_support::WorldTest;

TEST_F(SmallSceneBehavioursTest, DestroyThisGoesFourSecondsAfterItStarts) {
    engine::Object* shot = engine::create_object("Shot");
    shot->add_component<DestroyThis>();
    // The reference turns false once its object is destroyed, so it can be tested after the raw
    // pointer `shot` has become invalid.
    const engine::Ref<engine::Object> ref = shot;
    game_seconds(3.95);
    EXPECT_TRUE(ref);
    game_seconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(SmallSceneBehavioursTest, OffThisHidesItsObjectAfterEachShowing) {
    engine::Object* flash = engine::create_object("Flash");
    // Hidden while the component is added and its time set, so the first showing already counts
    // with 1.5 s.
    flash->set_active(false);
    flash->add_component<OffThis>()->time = 1.5;
    flash->set_active(true);
    game_seconds(1.4);
    EXPECT_TRUE(flash->active_self());
    game_seconds(0.2);
    EXPECT_FALSE(flash->active_self());
    flash->set_active(true);
    game_seconds(1);
    flash->set_active(false); // hidden early: the pending hide is dropped
    flash->set_active(true);
    // Two seconds have passed since the showing before last, but only one since the latest. A
    // leftover hide from the earlier showing would have fired at 1.5 s and failed the next check.
    game_seconds(1);
    EXPECT_TRUE(flash->active_self());
}

TEST_F(SmallSceneBehavioursTest, OffOnObjectsSkipsMissingEntries) {
    engine::Object* a = engine::create_object("A");
    engine::Object* gone = engine::create_object("Gone");
    engine::Object* owner = engine::create_object("Owner");
    // The owner is hidden until the list is filled, because the switch happens when the owner is
    // shown.
    owner->set_active(false);
    auto* off = owner->add_component<OffOnObjects>();
    // Covers both kinds of missing entry: one destroyed after it was listed and one that was null
    // from the start. Neither may log an error or keep `a` from being switched.
    off->objects = {a, gone, nullptr};
    engine::destroy(gone);
    owner->set_active(true);
    EXPECT_FALSE(a->active_self());
    owner->set_active(false);
    EXPECT_TRUE(a->active_self());
    EXPECT_TRUE(errors().empty());
}

// The reverse of OffOnObjects: the listed objects take the owner's state instead of the opposite
// one.
TEST_F(SmallSceneBehavioursTest, OnOffObjectsFollowsItsObject) {
    engine::Object* a = engine::create_object("A");
    a->set_active(false);
    engine::Object* owner = engine::create_object("Owner");
    owner->set_active(false);
    owner->add_component<OnOffObjects>()->objects = {a};
    owner->set_active(true);
    EXPECT_TRUE(a->active_self());
    owner->set_active(false);
    EXPECT_FALSE(a->active_self());
}

TEST_F(SmallSceneBehavioursTest, LightBlinksHalfASecondOnAndOff) {
    engine::Object* lamp = engine::create_object("Lamp");
    lamp->set_active(false);
    auto* light = lamp->add_component<engine::Light>();
    lamp->add_component<LightOnOff>();
    lamp->set_active(true);
    const bool expected[] = {true, false, true, false};
    // The light is read before each wait, so the samples fall at 0, 0.5, 1 and 1.5 s after
    // showing.
    for (bool on : expected) {
        EXPECT_EQ(light->is_enabled(), on);
        game_seconds(0.5);
    }
    lamp->set_active(false);
    // Which state the light is left in is not fixed here; what counts is that blinking stops while
    // the lamp is hidden.
    const bool held = light->is_enabled();
    game_seconds(2);
    EXPECT_EQ(light->is_enabled(), held);
}

struct SpinCase {
    int axis;
    engine::Vec3 expected; // euler angles after 10 frames of 3 degrees
};

TEST_F(SmallSceneBehavioursTest, FanRotateTurnsPerFrameAboutItsChosenAxis) {
    // Ten frames of 3 degrees give 30 about one axis: 0 is x, 1 is y and 2 is z. The value 7
    // stands for a number outside that range, which turns about x like 0.
    const SpinCase cases[] = {{2, {0, 0, 30}}, {1, {0, 30, 0}}, {0, {30, 0, 0}}, {7, {30, 0, 0}}};
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.axis);
        engine::Object* fan = engine::create_object("Fan");
        auto* spin = fan->add_component<FanRotate>();
        spin->speed = 3;
        spin->RotateAxis = c.axis;
        frames(10);
        const engine::Vec3 e = fan->transform().local_euler_angles();
        EXPECT_NEAR(e.x, c.expected.x, 1e-6);
        EXPECT_NEAR(e.y, c.expected.y, 1e-6);
        EXPECT_NEAR(e.z, c.expected.z, 1e-6);
        // Removes the fan so that it does not go on spinning during the following cases.
        engine::destroy(fan);
    }
}

TEST_F(SmallSceneBehavioursTest, RotateTurnsAHundredDegreesASecondAboutWorldUp) {
    engine::Object* sign = engine::create_object("Sign");
    // The tilt tells world up from the object's own up. Turning about world up keeps x at 10
    // degrees, while turning about the tilted axis would change it.
    sign->transform().set_euler_angles({10, 0, 0});
    sign->add_component<Rotate>();
    game_seconds(0.9);
    const engine::Vec3 e = sign->transform().euler_angles();
    EXPECT_NEAR(e.x, 10, 1e-6);
    // 0.9 s at 100 degrees a second is 90. The tolerance of 2 covers a frame more or less, about
    // 1.7 degrees at 60 frames a second.
    EXPECT_NEAR(e.y, 90, 2);
}

TEST_F(SmallSceneBehavioursTest, SpinnersTurnBySecondOrByFrame) {
    engine::Object* wheel = engine::create_object("Wheel");
    auto* spin = wheel->add_component<rotation1>();
    spin->z = true;
    spin->speed = 90;
    engine::Object* bullet = engine::create_object("Bullet");
    bullet->add_component<RotateBullet>();
    game_seconds(0.5);
    // Half a second at 90 degrees a second gives 45. This spinner goes by time, while the bullet
    // below goes by the number of frames.
    EXPECT_NEAR(wheel->transform().local_euler_angles().z, 45, 1);
    // 3 degrees a frame whatever the frame time: 15 frames of game time 1/60 each.
    EXPECT_NEAR(bullet->transform().local_euler_angles().z, 3.0 * world.time().frame_count, 1e-6);
}

TEST_F(SmallSceneBehavioursTest, MovementAndPlayerMoveByFrameTime) {
    engine::Object* cloud = engine::create_object("Cloud");
    // The vector is a velocity: after one second the cloud has moved by about 2 in x and -1 in z.
    cloud->add_component<Movement>()->movementVector = {2, 0, -1};
    engine::Object* body = engine::create_object("Body");
    body->add_component<Player>();
    engine::set_axis("Vertical", 0.5);
    engine::set_axis("Horizontal", 0);
    game_seconds(1);
    // Forward input is released before the turn is tested, so the second stretch has the
    // horizontal axis alone.
    engine::set_axis("Vertical", 0);
    EXPECT_NEAR(cloud->transform().position().x, 2, 0.05);
    EXPECT_NEAR(cloud->transform().position().z, -1, 0.05);
    EXPECT_NEAR(body->transform().position().z, 10, 0.2); // 20 units/s at half throttle
    engine::set_axis("Horizontal", 1);
    game_seconds(1);
    engine::set_axis("Horizontal", 0);
    // One second of full horizontal input turns the body by 30 degrees.
    EXPECT_NEAR(body->transform().euler_angles().y, 30, 1);
}

TEST_F(SmallSceneBehavioursTest, EnableIKPutsTheHandsOnWhileShown) {
    engine::Object* body = engine::create_object("Body");
    auto* animator = body->add_component<engine::Animator>();
    // The animator's IK pass is switched on for layer 0 by the test itself, so EnableIK is only
    // answerable for the weights.
    animator->set_ik_pass(0, true);
    auto* ik = body->add_component<IKHandler>();
    ik->animator = animator;
    ik->leftHand = engine::create_object("Left");
    ik->rightHand = engine::create_object("Right");
    ik->rightHand->transform().set_position({1, 2, 3});
    // The handle sits two levels below the body that carries the IKHandler, with Grip in between.
    // EnableIK has to work from that depth.
    engine::Object* handle = engine::create_object("Handle", engine::create_object("Grip", body));
    handle->set_active(false);
    handle->add_component<EnableIK>();
    frames(1);
    EXPECT_EQ(animator->ik_position_weight(engine::IkGoal::right_hand), 0);
    handle->set_active(true);
    // The weights are read after a full frame, since showing the handle only changes the switch
    // and the hands are placed while the frame runs.
    frames(1);
    EXPECT_EQ(animator->ik_position_weight(engine::IkGoal::right_hand), 1);
    EXPECT_EQ(animator->ik_rotation_weight(engine::IkGoal::left_hand), 1);
    EXPECT_EQ(animator->ik_position(engine::IkGoal::right_hand), engine::Vec3(1, 2, 3));
    handle->set_active(false);
    frames(1);
    EXPECT_EQ(animator->ik_position_weight(engine::IkGoal::left_hand), 0);
}

} // namespace
