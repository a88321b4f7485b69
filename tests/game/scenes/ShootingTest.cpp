// The shooting opening: one 4 s window fires exactly two bullets, 2.5 s apart; the chain
// ends with the call button, and hiding the scene mid-chain stops it.
#include "game/scenes/Shooting.h"

#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/path/spline_move.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The world time of each bullet made, shared between the template registered in SetUp and the
// tests. It outlives a single test, so SetUp has to clear it.
std::vector<double> shots;

class ShootingTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        shots.clear();
        // Firing is observed here: making a bullet from the template records one time. The name
        // must match the one given to `scene->bullet` below.
        engine::register_template("ShootingTestBullet", [] {
            shots.push_back(engine::time().time);
            engine::Object* b = engine::create_object("Bullet");
            b->add_component<engine::Rigidbody>()->use_gravity = false;
            return b;
        });
        engine::Object* root = engine::create_object("Shooting");
        // Makes a child of the scene's root, so hiding the root takes the whole cast with it.
        // Passing false creates objects that the chain has to reveal.
        auto obj = [root](const char* name, bool active = true) {
            engine::Object* o = engine::create_object(name, root);
            o->set_active(active);
            return o;
        };
        scene = root->add_component<Shooting>();
        scene->shooter = obj("Gunman");
        scene->anim = scene->shooter->add_component<engine::Animator>();
        scene->bulletPoint = obj("bulletPoint");
        scene->shootPosition = obj("shootPosition");
        // Away from the origin, so that the gunman's arrival at this place can be told from his
        // never having moved.
        scene->shootPosition->transform().set_position({4, 0, 2});
        scene->muzzle = obj("Muzzle")->add_component<engine::ParticleSystem>();
        scene->car = obj("PoliceCar");
        auto* drive = scene->car->add_component<engine::SplineMove>();
        drive->points = {{0, 0, 0}, {0, 0, 10}};
        drive->start_on_start = true;
        // The path is ready to start by itself but switched off, so the car can only be moving
        // later if the chain enables it.
        drive->set_enabled(false);
        scene->policeCar = obj("SecondPoliceCar", false);
        scene->policeMan = obj("PoliceMan", false);
        scene->doctorMan = obj("DoctorMan", false);
        scene->effectCam = obj("effectCam");
        engine::Object* panel = obj("CallPannel");
        scene->callButton = engine::create_object("CallButton", panel);
        scene->callButton->set_active(false);
        ring = obj("CallRingSound")->add_component<engine::AudioSource>();
        // Without this the phone could ring from the start, and a playing source would prove
        // nothing about the chain.
        ring->play_on_awake = false;
        ring->clip = {"PhoneRing", 6};
        scene->bullet = {"ShootingTestBullet"};
    }

    Shooting* scene = nullptr;
    engine::AudioSource* ring = nullptr;
};

TEST_F(ShootingTest, OneWindowFiresExactlyTwoBullets) {
    game_seconds(7.6);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(scene->shooter->transform().position(), engine::Vec3(4, 0, 2));
    game_seconds(4.2); // 11.8 s: the window (7.7 s to 11.7 s) has closed
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[0], 7.7, 0.05);
    // The gun reloads for 2.5 s and fires on the first frame after that, hence the extra 0.02 s.
    // Shots near 7.7 and 10.2 s fit the window; a third near 12.7 s would come after it closed.
    EXPECT_GE(shots[1] - shots[0], 2.5 - 1e-9);
    EXPECT_LE(shots[1] - shots[0], 2.5 + 0.02 + 1e-9);
    EXPECT_FALSE(scene->shoot);
    game_seconds(10);
    EXPECT_EQ(shots.size(), 2u);
}

TEST_F(ShootingTest, BoundStartShootingOnlyReadiesAnOpenWindow) {
    game_seconds(7);
    // At 7 s the window is not yet open. The call must leave `delay` false, and the first shot
    // still comes at 7.7 s.
    scene->StartShooting();
    EXPECT_FALSE(scene->delay);
    game_seconds(1.5); // first shot at 7.7 s, gun reloading
    ASSERT_EQ(shots.size(), 1u);
    // At 8.5 s the reload would last until about 10.2 s. The call ends it early, so the second
    // bullet appears within two frames.
    scene->StartShooting();
    frames(2);
    EXPECT_EQ(shots.size(), 2u);
}

TEST_F(ShootingTest, ChainEndsWithCallButtonAndRingingPhone) {
    // The steps in this test add up, and each change is checked shortly before and after it is
    // due: the gunman is still there at 13.6 s and gone at 13.8 s.
    game_seconds(13.6);
    EXPECT_TRUE(scene->shooter->active_self());
    game_seconds(0.2); // 13.8 s: the gunman has run off
    EXPECT_FALSE(scene->shooter->active_self());
    game_seconds(1); // 14.8 s
    EXPECT_TRUE(scene->policeCar->active_self());
    EXPECT_TRUE(scene->car->get_component<engine::SplineMove>()->is_moving());
    game_seconds(18.3); // 33.1 s
    EXPECT_FALSE(scene->doctorMan->active_self());
    EXPECT_FALSE(ring->is_playing());
    game_seconds(0.2);
    EXPECT_TRUE(scene->doctorMan->active_self());
    EXPECT_TRUE(ring->is_playing());
    game_seconds(2.8); // 36.1 s
    EXPECT_FALSE(scene->callButton->active_self());
    game_seconds(0.2);
    EXPECT_TRUE(scene->callButton->active_self());
}

TEST_F(ShootingTest, HidingMidChainStopsItAndHidesTheCallPanel) {
    // One shot has been fired and the second is still about 1.2 s away, so the chain is stopped
    // with work pending.
    game_seconds(9);
    scene->object().set_active(false);
    EXPECT_FALSE(scene->callButton->parent()->active_self());
    // Runs to 49 s, well past the call button's time near 36 s, so any step that survived the
    // hiding would have shown itself.
    game_seconds(40);
    EXPECT_EQ(shots.size(), 1u);
    // active_self reads the object's own flag, not its parent's. The hidden root therefore does
    // not mask whether the chain switched the gunman off.
    EXPECT_TRUE(scene->shooter->active_self());
    EXPECT_FALSE(scene->policeCar->active_self());
    EXPECT_FALSE(scene->callButton->active_self());
}

} // namespace
