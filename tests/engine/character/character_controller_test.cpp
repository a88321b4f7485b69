// The robot on foot on real Bullet geometry: walking speed and heading, gravity and ground,
// steps and walls, fly mode, triggers, and handing over to a rigid body and back.
#include <gtest/gtest.h>

#include "../physics/physics_fixture.h"
#include "engine/character/character_controller.h"
#include "engine/character/orbit_camera.h"
#include "engine/input/input.h"

using namespace engine;
using physics_testing::Recorder;

namespace {

class CharacterTest : public physics_testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground();
    }
    CharacterController* robot(Vec3 at = {0, 0, 0}) {
        Object* o = create_object("Robot");
        o->set_tag("Player");
        o->transform().set_position(at);
        return o->add_component<CharacterController>();
    }
};

TEST_F(CharacterTest, WalksAtFiveMetresPerSecondAlongTheStick) {
    CharacterController* c = robot();
    steps(10);
    EXPECT_TRUE(c->is_grounded());
    set_axis("Vertical", 1);
    steps(100);  // two seconds
    const Vec3 p = c->transform().position();
    EXPECT_NEAR(p.z, 10, 0.3);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 0.05);
    EXPECT_NEAR(magnitude(c->velocity()), 5, 0.05);
    // It turns to face where it walks.
    EXPECT_GT(c->transform().forward().z, 0.99);
    set_axis("Vertical", 0);
    steps(5);
    EXPECT_NEAR(magnitude(c->velocity()), 0, 1e-6);
}

TEST_F(CharacterTest, StickIsReadRelativeToTheOrbitCamerasHeading) {
    struct Case {
        double heading;
        Vec2 stick;
        Vec3 direction;
    };
    const Case cases[] = {
        {0, {0, 1}, {0, 0, 1}},   {90, {0, 1}, {1, 0, 0}},  {180, {0, 1}, {0, 0, -1}},
        {90, {1, 0}, {0, 0, -1}}, {0, {-1, 0}, {-1, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heading);
        CharacterController* c = robot();
        Object* cam_obj = create_object("PlayerCamera");
        auto* cam = cam_obj->add_component<OrbitCamera>();
        cam->target = c->object().ref();
        cam->set_horizontal_angle(k.heading);
        c->camera = ref_of(cam);
        steps(5);
        const Vec3 start = c->transform().position();
        set_axis("Horizontal", k.stick.x);
        set_axis("Vertical", k.stick.y);
        steps(50);
        const Vec3 moved = c->transform().position() - start;
        EXPECT_NEAR(moved.x, k.direction.x * 5, 0.2);
        EXPECT_NEAR(moved.z, k.direction.z * 5, 0.2);
        set_axis("Horizontal", 0);
        set_axis("Vertical", 0);
        destroy(&c->object());
        destroy(cam_obj);
        steps(1);
    }
}

TEST_F(CharacterTest, FallsUnderGravityAndLands) {
    CharacterController* c = robot({0, 5, 0});
    steps(2);
    EXPECT_FALSE(c->is_grounded());
    steps(100);
    EXPECT_TRUE(c->is_grounded());
    EXPECT_NEAR(c->transform().position().y, 0, 0.05);
}

TEST_F(CharacterTest, StepsOverAKerbButNotAWallAndFollowsAStepDown) {
    box("Kerb", {0, 0.1, 3}, {4, 0.2, 1});        // 0.2 high: stepped over
    box("Wall", {10, 1, 3}, {4, 2, 1});           // 2 high: blocks
    CharacterController* c = robot();
    steps(5);
    set_axis("Vertical", 1);
    steps(30);  // 3 m: onto the kerb
    EXPECT_NEAR(c->transform().position().y, 0.2, 0.05);
    steps(30);  // off its far side, back to the ground
    EXPECT_GT(c->transform().position().z, 5);
    EXPECT_NEAR(c->transform().position().y, 0, 0.05);
    EXPECT_TRUE(c->is_grounded());

    CharacterController* blocked = robot({10, 0, 0});
    steps(60);
    EXPECT_LT(blocked->transform().position().z, 2.5 - 0.35);
    EXPECT_NEAR(blocked->transform().position().y, 0, 0.05);
}

TEST_F(CharacterTest, WalksUpARampButNotUpASteepOne) {
    // Boxes 12 m long turned about x (a negative angle rises towards +z), raised so their low
    // end meets the ground at about z = 2 (gentle) and z = 5.5 (steep).
    auto ramp = [&](const std::string& name, double x, double degrees) {
        Object* r = box(name, {x, 6 * std::sin(glm::radians(degrees)) - 0.1, 8}, {3, 0.2, 12});
        r->transform().set_euler_angles({-degrees, 0, 0});
        return r;
    };
    ramp("Gentle", 0, 20);
    ramp("Steep", 10, 65);
    CharacterController* gentle = robot({0, 0, 0});
    CharacterController* steep = robot({10, 0, 0});
    steps(5);
    set_axis("Vertical", 1);
    steps(100);  // 10 m: far up the gentle one
    EXPECT_GT(gentle->transform().position().y, 1.5);
    EXPECT_TRUE(gentle->is_grounded());
    EXPECT_LT(steep->transform().position().y, 0.6);
    EXPECT_LT(steep->transform().position().z, 5.5);
}

TEST_F(CharacterTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    box("Wall", {0, 1, 3}, {20, 2, 1});
    CharacterController* c = robot();
    steps(5);
    set_axis("Vertical", 1);
    set_axis("Horizontal", 1);
    steps(100);
    const Vec3 p = c->transform().position();
    EXPECT_LT(p.z, 2.5 - 0.35);
    EXPECT_GT(p.x, 4);  // kept moving along the wall
}

TEST_F(CharacterTest, FlyModeRisesOnTheUpDownAxisWithoutGravity) {
    CharacterController* c = robot();
    steps(5);
    const double y0 = c->transform().position().y;
    c->toggle_fly();
    EXPECT_TRUE(c->is_flying());
    steps(50);
    EXPECT_NEAR(c->transform().position().y, y0, 1e-6);  // no gravity, no fall
    set_axis("UpDown", 1);
    steps(50);
    EXPECT_NEAR(c->transform().position().y, y0 + 4, 0.1);
    set_axis("UpDown", 0);
    set_axis("Vertical", 1);
    steps(50);
    EXPECT_NEAR(c->transform().position().y, y0 + 4, 0.1);
    EXPECT_NEAR(c->transform().position().z, 8, 0.3);
    set_axis("UpDown", -1);
    steps(200);
    EXPECT_GT(c->transform().position().y, -0.05);  // the ground still stops it
    c->set_flying(false);
    set_axis("UpDown", 0);
    c->transform().set_position({0, 3, 0});
    steps(100);
    EXPECT_FALSE(c->is_flying());
    EXPECT_NEAR(c->transform().position().y, 0, 0.05);
}

TEST_F(CharacterTest, WalkingIntoAStaticTriggerEntersStaysAndExits) {
    Object* marker = box("WorkingCollider", {0, 1, 5}, {2, 2, 2}, true);
    marker->set_tag("WorkingCollider");
    auto* marker_rec = marker->add_component<Recorder>();
    CharacterController* c = robot();
    auto* rec = c->object().add_component<Recorder>();
    steps(5);
    set_axis("Vertical", 1);
    int first_enter = -1;
    for (int i = 0; i < 100; ++i) {  // 10 m: in at 3.6 m, out at 6.4 m
        steps(1);
        if (first_enter < 0 && rec->count("enter") > 0) first_enter = i;
    }
    EXPECT_EQ(rec->count("enter:WorkingCollider:WorkingCollider"), 1);
    EXPECT_EQ(marker_rec->count("enter:Robot:Player"), 1);
    EXPECT_GT(rec->count("stay:WorkingCollider"), 20);
    EXPECT_EQ(rec->count("exit:WorkingCollider"), 1);
    EXPECT_EQ(marker_rec->count("exit:Robot"), 1);
    EXPECT_NEAR(first_enter, 36, 2);  // 3.6 m at 0.1 m a step
}

TEST_F(CharacterTest, HeldInPlaceByGameCodeInsideTheTrigger) {
    // The robot is put back on the task spot every step it stays in the marker.
    class HoldOnSpot : public Component {
    public:
        void on_trigger_stay(Collider& c) override {
            transform().set_position(c.transform().position() - Vec3(0, 1, 0));
        }
    };
    box("Marker", {0, 1, 3}, {2, 2, 2}, true);
    CharacterController* c = robot();
    c->object().add_component<HoldOnSpot>();
    steps(5);
    set_axis("Vertical", 1);
    steps(150);
    EXPECT_NEAR(c->transform().position().z, 3, 0.25);
}

TEST_F(CharacterTest, ARigidBodyTakesOverAndHandsBack) {
    CharacterController* c = robot({0, 20, 0});
    auto* rb = c->object().add_component<Rigidbody>();
    set_axis("Vertical", 1);  // ignored while the body drives
    steps(50);
    EXPECT_LT(c->transform().position().y, 17);
    EXPECT_NEAR(c->transform().position().z, 0, 1e-3);
    EXPECT_EQ(c->attached_rigidbody(), rb);
    steps(150);  // lands on the ground on its capsule
    EXPECT_NEAR(c->transform().position().y, 0, 0.1);
    destroy(rb);
    steps(1);
    const double z = c->transform().position().z;
    steps(50);
    EXPECT_NEAR(c->transform().position().z - z, 5, 0.3);
    // The body may have tipped it over; walking turns it upright towards the stick.
    EXPECT_TRUE(c->is_grounded());
}

TEST_F(CharacterTest, InputOffAndMoveByCode) {
    CharacterController* c = robot();
    steps(5);
    c->input_enabled = false;
    set_axis("Vertical", 1);
    steps(50);
    EXPECT_NEAR(c->transform().position().z, 0, 1e-6);
    box("Wall", {0, 1, 3}, {4, 2, 1});
    const double moved = c->move({0, 0, 10});
    EXPECT_LT(moved, 2.5);
    EXPECT_LT(c->transform().position().z, 2.5 - 0.35);
}

}  // namespace
