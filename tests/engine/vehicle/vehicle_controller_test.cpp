// Driving real raycast vehicles on a flat Bullet ground: reaching a trigger, top speed,
// stability in a full-lock turn, freezing, controls and the player's vehicle.
#include <gtest/gtest.h>

#include <algorithm>

#include "../physics/physics_fixture.h"
#include "engine/input/input.h"
#include "engine/vehicle/vehicle_camera.h"
#include "engine/vehicle/vehicle_controller.h"

using namespace engine;
using physics_testing::Recorder;

namespace {

// Builds a car from a rigid body, a box collider and a vehicle controller, sets its controls and
// advances the physics in fixed steps of 0.02 s. Controls stay in force until they are replaced,
// so a test sets them once and then counts steps. Most tests first give the car 50 steps, one
// second, to settle on its wheels. Results are read from the controller's speed and wheel
// contacts, from the transform, and from recorders that note trigger events.
class VehicleTest : public physics_testing::PhysicsTest {
protected:
    // The base set-up comes first, because the ground is added to the world it prepares.
    void SetUp() override {
        PhysicsTest::SetUp();
        ground();
    }
    // The box spans 0.4 to 1.4 above the car's origin, which leaves a gap below it, so the wheels
    // and not the box carry the car. It starts 0.3 up and drops onto the ground.
    VehicleController* car(const std::string& name = "Car", Vec3 at = {0, 0.3, 0}) {
        Object* o = create_object(name);
        o->set_tag("Vehicle");
        o->transform().set_position(at);
        o->add_component<Rigidbody>();
        auto* body = o->add_component<BoxCollider>();
        body->set_size({1.8, 1.0, 4.2});
        body->set_center({0, 0.9, 0});
        return o->add_component<VehicleController>();
    }
    // The controls are still set when this returns, so later steps go on with the same throttle
    // and steering.
    void drive(VehicleController* v, double throttle, double steering, int n) {
        v->set_controls({throttle, steering, 0, false});
        steps(n);
    }
};

TEST_F(VehicleTest, CarRestsOnItsWheelsWithItsOriginNearTheGround) {
    VehicleController* v = car();
    steps(150);
    EXPECT_EQ(v->wheels_on_ground(), 4);
    EXPECT_NEAR(v->transform().position().y, 0, 0.1);
    // A car at rest must not creep or jitter on its suspension.
    EXPECT_LT(v->speed_kmh(), 0.05);
}

TEST_F(VehicleTest, ThrottleDrivesTheCarIntoATriggerOneHundredMetresAheadOnce) {
    Object* zone = box("Hospital", {0, 1, 100}, {8, 2, 4}, true);
    zone->set_tag("DropCollider");
    auto* zone_rec = zone->add_component<Recorder>();
    VehicleController* v = car();
    auto* car_rec = v->object().add_component<Recorder>();
    steps(50);
    double t = 0;
    v->set_controls({1, 0, 0, false});
    // Ends at the first contact or after 30 simulated seconds. A car that never arrives leaves t
    // near 30 and so fails the limit of 15 below.
    while (car_rec->count("enter:Hospital") == 0 && t < 30) {
        steps(1);
        t += 0.02;
    }
    EXPECT_LT(t, 15);
    steps(300);  // on and out the far side
    // Both sides must report the meeting exactly once, though the car spends many steps inside the
    // zone.
    EXPECT_EQ(car_rec->count("enter:Hospital:DropCollider"), 1);
    EXPECT_EQ(zone_rec->count("enter:Car:Vehicle"), 1);
    EXPECT_EQ(car_rec->count("exit:Hospital"), 1);
    EXPECT_GT(v->transform().position().z, 104);
    EXPECT_NEAR(v->transform().position().x, 0, 0.5);  // straight on
}

TEST_F(VehicleTest, TopSpeedOnFlatGroundIsAboutNinetyKmh) {
    VehicleController* v = car();
    steps(50);
    double top = 0;
    v->set_controls({1, 0, 0, false});
    for (int i = 0; i < 1500; ++i) {  // 30 s, far more than it needs
        steps(1);
        top = std::max(top, v->speed_kmh());
    }
    EXPECT_GT(top, 84);
    EXPECT_LT(top, 92);
    // Driving straight, all of the speed is forward speed; a larger gap would mean that the car
    // slides sideways.
    EXPECT_NEAR(v->speed_kmh(), v->forward_speed_kmh(), 0.5);
}

TEST_F(VehicleTest, FullLockTurnAtSpeedDoesNotRollOver) {
    // Into the turn at top speed and at 50 km/h, full lock one way then the other.
    for (double entry_kmh : {90.0, 50.0}) {
        SCOPED_TRACE(entry_kmh);
        // Each run gets its own place, x = 900 and x = 500, well away from the other.
        VehicleController* v = car("Car", {entry_kmh * 10, 0.3, 0});
        steps(50);
        v->set_controls({1, 0, 0, false});
        // The margin of 6 makes the fast run wait for 84 km/h, the lower bound the top speed test
        // asks for, because the car need not quite reach 90. At most 1000 steps are spent on it,
        // and the check below stops the test if that was not enough.
        for (int i = 0; i < 1000 && v->speed_kmh() < entry_kmh - 6; ++i) steps(1);
        ASSERT_GT(v->speed_kmh(), entry_kmh - 7);
        double lowest_up = 1;
        int airborne_steps = 0;
        // The throttle stays full, and the second lock follows straight from the first turn, so
        // the car is thrown from one side to the other.
        for (double steer : {1.0, -1.0}) {
            v->set_controls({1, steer, 0, false});
            double turned = 0;
            double heading = v->transform().euler_angles().y;
            for (int i = 0; i < 400; ++i) {
                steps(1);
                // The height of the up vector is the cosine of the lean: 1 is upright, and the
                // limit of 0.9 below is about 26 degrees.
                lowest_up = std::min(lowest_up, v->transform().up().y);
                // Adds one for each step with fewer than two wheels down.
                airborne_steps += v->wheels_on_ground() < 2;
                const double now = v->transform().euler_angles().y;
                // Summed step by step because the heading wraps at 360 and a turn may pass 180
                // degrees in all. From 350 to 10 counts as 20, not as -340.
                turned += delta_angle(heading, now);
                heading = now;
            }
            // It really turns, the way it is steered.
            EXPECT_GT(turned * steer, 90);
        }
        EXPECT_GT(lowest_up, 0.9);
        EXPECT_EQ(airborne_steps, 0);
        // And it still drives on afterwards.
        drive(v, 1, 0, 100);
        EXPECT_GT(v->speed_kmh(), 30);
        destroy(&v->object());
        // Gives the removal a step to take effect before the next run creates its car.
        steps(1);
    }
}

TEST_F(VehicleTest, PositiveSteeringTurnsRightAndNegativeThrottleReverses) {
    VehicleController* v = car();
    steps(50);
    drive(v, 0.6, 1, 150);
    EXPECT_GT(v->transform().position().x, 2);
    EXPECT_LT(delta_angle(0, v->transform().euler_angles().y), 0 + 180);
    // The signed difference from heading 0 is positive only for a right turn; a left turn would
    // come out negative.
    EXPECT_GT(delta_angle(0, v->transform().euler_angles().y), 20);

    VehicleController* r = car("Reverser", {20, 0.3, 0});
    steps(50);
    drive(r, -1, 0, 150);
    EXPECT_LT(r->transform().position().z, -3);
    // Forward speed carries a sign and speed does not. The limit of 26 keeps reversing far below
    // the top speed forwards.
    EXPECT_LT(r->forward_speed_kmh(), -5);
    EXPECT_LT(r->speed_kmh(), 26);
}

TEST_F(VehicleTest, FreezingHoldsAMovingCarAndReleasingLetsItDriveAgain) {
    VehicleController* v = car();
    steps(50);
    drive(v, 1, 0, 150);
    ASSERT_GT(v->speed_kmh(), 30);
    auto* rb = v->get_component<Rigidbody>();
    rb->set_kinematic(true);
    const Vec3 held = v->transform().position();
    // The full throttle from drive() is still set, so the car has to stay put against it.
    steps(100);
    EXPECT_EQ(v->transform().position(), held);
    // Speed reads zero while held, although the car was moving at over 30 km/h when it was frozen.
    EXPECT_EQ(v->speed_kmh(), 0);
    rb->set_kinematic(false);
    drive(v, 1, 0, 100);
    EXPECT_GT(v->transform().position().z, held.z + 5);
    EXPECT_GT(v->speed_kmh(), 20);
    EXPECT_EQ(v->wheels_on_ground(), 4);
}

TEST_F(VehicleTest, NotControllableOrDisabledCarCoastsToAStop) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "control flag off" : "controller disabled");
        // The second variant starts 20 m to the side of the first.
        VehicleController* v = car("Car", {variant * 20.0, 0.3, 0});
        steps(50);
        drive(v, 1, 0, 200);
        ASSERT_GT(v->speed_kmh(), 40);
        if (variant == 0)
            v->controllable = false;
        else
            v->set_enabled(false);
        steps(300);
        EXPECT_LT(v->speed_kmh(), 1);
        // The throttle of 1 was never taken back; it is the applied value that drops to 0.
        EXPECT_EQ(v->applied_controls().throttle, 0);
        destroy(&v->object());
        steps(1);
    }
}

TEST_F(VehicleTest, OnlyThePlayersVehicleReadsTheInputAxes) {
    VehicleController* mine = car("Mine", {0, 0.3, 0});
    VehicleController* other = car("Other", {10, 0.3, 0});
    // The axis stays at 1 for the whole test, so what changes below is only who listens to it.
    set_axis("Vertical", 1);
    steps(150);
    EXPECT_LT(mine->speed_kmh(), 1);  // nobody registered yet
    VehicleController::set_player(mine);
    EXPECT_EQ(VehicleController::player(), mine);
    steps(150);
    EXPECT_GT(mine->speed_kmh(), 20);
    EXPECT_LT(other->speed_kmh(), 1);
    // Controls given directly win until the car goes back to input.
    mine->set_controls({0, 0, 1, false});
    steps(150);
    // The controls given directly hold the car although the axis still asks for full throttle.
    EXPECT_LT(mine->speed_kmh(), 1);
    EXPECT_FALSE(mine->uses_input());
    mine->use_input();
    steps(100);
    EXPECT_GT(mine->speed_kmh(), 15);
    // Passing false takes control away from the car.
    VehicleController::set_player(mine, false);
    EXPECT_FALSE(mine->controllable);
    destroy(&mine->object());
    steps(1);
    // Destroying the car must also clear the player's vehicle, or callers would be left with a
    // pointer to a destroyed controller.
    EXPECT_EQ(VehicleController::player(), nullptr);
}

TEST_F(VehicleTest, RemovingTheRigidBodyDropsTheWheelsSafely) {
    VehicleController* v = car();
    steps(50);
    drive(v, 1, 0, 50);
    // Only the body goes. The controller stays on the object and has to cope with steps without
    // one.
    destroy(v->get_component<Rigidbody>());
    steps(50);
    EXPECT_EQ(v->wheels_on_ground(), 0);
    EXPECT_EQ(v->speed_kmh(), 0);
    // The same controller must pick up the new body and build its wheels again.
    v->object().add_component<Rigidbody>();
    drive(v, 1, 0, 100);
    EXPECT_GT(v->speed_kmh(), 10);
}

TEST_F(VehicleTest, CameraFollowsFromBehindAndLooksBackInReverseView) {
    VehicleController* v = car();
    VehicleController::set_player(v);
    Object* cam_obj = create_object("VehicleCamera");
    auto* cam = cam_obj->add_component<VehicleCamera>();
    // Without smoothing the camera sits exactly at its place, 7 behind and 2.5 above the car, so
    // one step is enough to judge it.
    cam->smoothing = 0;
    steps(50);
    drive(v, 1, 0, 100);
    const Vec3 carp = v->transform().position();
    const Vec3 p = cam_obj->transform().position();
    EXPECT_NEAR(p.z, carp.z - 7, 0.5);
    EXPECT_NEAR(p.y, carp.y + 2.5, 0.5);
    EXPECT_GT(cam_obj->transform().forward().z, 0.9);
    v->reverse_view = true;
    steps(1);
    EXPECT_GT(cam_obj->transform().position().z, v->transform().position().z + 6);
    EXPECT_LT(cam_obj->transform().forward().z, -0.9);
    // An explicit target wins over the player's vehicle; smoothing eases towards it.
    VehicleController* other = car("Other", {30, 0.3, 0});
    cam->target = other->object().ref();
    cam->smoothing = 6;
    steps(1);
    // After one step with smoothing the camera is still on its way to x = 30; the 200 steps below
    // are 4 s, time enough to arrive.
    EXPECT_LT(cam_obj->transform().position().x, 25);
    steps(200);
    EXPECT_NEAR(cam_obj->transform().position().x, 30, 0.5);
}

}  // namespace
