// The City openings as built from their templates: when the call button shows, where a
// chain waits for its bound step, and what hiding a scene mid-chain leaves behind.
#include "content/register.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/path/nav_move.h"
#include "engine/path/spline_move.h"
#include "engine/platform/services.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene2.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class CityCutSceneChainTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::register_content();
        engine::install_services(world);
    }
    engine::Object* open(const std::string& name) {
        root = engine::instantiate(name);
        return root;
    }
    engine::Object& part(const std::string& path) const {
        engine::Transform* t = root->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->object();
    }
    bool call_shown() const {
        return part("CallCanvas/CallPannel/CallButton").active_in_hierarchy();
    }

    engine::Object* root = nullptr;
};

struct CallTime {
    const char* scene;
    double seconds; // game time from the scene's start to its call button
};

TEST_F(CityCutSceneChainTest, CallButtonShowsWhenTheChainEnds) {
    // CutScene1 waits for its police car and CutScene5 for its collapse: both are bound in
    // the scene, so these times include them.
    const CallTime cases[] = {
        {"CutScene4", 38}, {"CutScene3", 46},   {"Shooting", 36.2},
        {"CutScene5", 43}, {"CutScene1", 60.2},
    };
    for (const CallTime& c : cases) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        const double start = world.time().time;
        game_seconds(c.seconds - 0.15);
        EXPECT_FALSE(call_shown());
        game_seconds(0.3);
        EXPECT_TRUE(call_shown());
        EXPECT_EQ(world.time().time_scale, std::string(c.scene) == "Shooting" ? 1 : 2);
        EXPECT_NEAR(world.time().time - start, c.seconds + 0.15, 0.1);
        engine::destroy(root);
        engine::set_time_scale(1);
        frames(1);
    }
}

TEST_F(CityCutSceneChainTest, CutScene1WaitsAfterPoliceCarsForPlayerOn) {
    // Without its police car the chain stops at OnPoliceCars.
    open("CutScene1");
    part("PoliceCars/LeadPoliceCar").get_component<engine::SplineMove>()->set_enabled(false);
    game_seconds(39.9);
    EXPECT_FALSE(part("PoliceCars").active_self());
    game_seconds(0.2);
    EXPECT_TRUE(part("PoliceCars").active_self());
    EXPECT_FALSE(part("WideCam").active_self());
    game_seconds(60);
    EXPECT_FALSE(part("Police").active_self());
    EXPECT_FALSE(part("DoctorMan").active_self());
    EXPECT_FALSE(call_shown());
    root->get_component<CutScene1>()->PlayerOn();
    EXPECT_TRUE(part("Police").active_self());
    game_seconds(20.1);
    EXPECT_TRUE(call_shown());
}

TEST_F(CityCutSceneChainTest, HidingMidChainRunsNoFurtherStepAndHidesTheCallPanel) {
    for (const char* scene : {"CutScene4", "CutScene3", "CutScene5", "CutScene1"}) {
        SCOPED_TRACE(scene);
        open(scene);
        game_seconds(20);
        root->set_active(false);
        EXPECT_FALSE(part("CallCanvas/CallPannel").active_self());
        game_seconds(80);
        EXPECT_FALSE(part("DoctorMan").active_self());
        EXPECT_FALSE(part("CallCanvas/CallPannel/CallButton").active_self());
        engine::destroy(root);
        frames(1);
    }
}

TEST_F(CityCutSceneChainTest, HidingCutScene2StopsItsSequence) {
    open("CutScene2");
    game_seconds(10);
    EXPECT_TRUE(part("BlueCar").get_component<engine::SplineMove>()->is_moving());
    root->set_active(false);
    root->set_active(true);
    game_seconds(80);
    EXPECT_FALSE(part("RedCar").get_component<engine::SplineMove>()->is_moving());
    EXPECT_FALSE(part("DoctorMan").active_self());
}

TEST_F(CityCutSceneChainTest, SpeedingCarCrashesIntoTheJunction) {
    open("CutScene4");
    const auto& body = part("SpeedingCar/Body").get_component<engine::MeshRenderer>()->material();
    game_seconds(1);
    EXPECT_EQ(body.main_texture(), "CarBody");
    game_seconds(18); // the car set off at 18 s and passes its second waypoint at 20 s
    EXPECT_FALSE(part("Driver2").active_self());
    EXPECT_FALSE(part("SpeedingCar").get_component<engine::AudioSource>()->is_playing());
    game_seconds(4.5); // at the junction by 23 s
    EXPECT_TRUE(part("SpeedingCar").get_component<engine::AudioSource>()->is_playing());
    EXPECT_TRUE(part("Driver2").active_self());
    EXPECT_EQ(body.main_texture(), "CarBodyDented");
    EXPECT_EQ(part("SpeedingCar").get_component<engine::Animator>()->get_integer("Count"), 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CityCutSceneChainTest, BoundPropsStopTheBusAndMountTheFollowCamera) {
    open("CutScene2");
    game_seconds(15);
    engine::Object& bus = part("Bus");
    EXPECT_FALSE(bus.get_component<engine::NavMove>()->is_moving());
    EXPECT_NEAR(bus.transform().position().z - root->transform().position().z, 38, 0.5);
    engine::destroy(root);
    frames(1);

    open("CutScene3");
    game_seconds(13.5);
    EXPECT_EQ(part("FollowCam").transform().parent(), &root->transform());
    game_seconds(0.5); // the van passes its second waypoint at 13.75 s
    EXPECT_TRUE(root->transform().find("Van/CameraMount/FollowCam"));
}

TEST_F(CityCutSceneChainTest, CutScene2CallsTheDoctorWithoutRinging) {
    open("CutScene2");
    // The flagger's wave at 0.5 s starts the sequence; the doctor comes 59 s later.
    game_seconds(59.4);
    EXPECT_FALSE(part("DoctorMan").active_self());
    game_seconds(0.2);
    EXPECT_TRUE(part("DoctorMan").active_self());
    EXPECT_FALSE(part("CallRingSound").get_component<engine::AudioSource>()->is_playing());
    game_seconds(3);
    EXPECT_TRUE(call_shown());
}

} // namespace
