// Rigid bodies on Bullet: gravity, force modes, drag, constraints, freezing, adding and
// removing the component at run time, compound bodies and sleep.
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

// Checks rigid bodies by stepping the world a known number of times and comparing position and
// velocity with simple mechanics. With 0.02 s a step, 50 steps make one second. Bodies are either
// boxes from the fixture, which may fall on its ground, or a ball without gravity and spin drag,
// whose velocity changes only through what the test does to it. Tolerances leave room for the
// error of fixed steps; where a body must not move, positions are compared exactly.
class RigidbodyTest : public physics_testing::PhysicsTest {
protected:
    Rigidbody* floating_ball(double mass) {
        Object* o = create_object("Ball");
        o->add_component<SphereCollider>();
        auto* rb = o->add_component<Rigidbody>();
        rb->set_mass(mass);
        rb->use_gravity = false;
        rb->angular_drag = 0;
        return rb;
    }
};

TEST_F(RigidbodyTest, BodyFallsUnderGravity) {
    Object* o = box("Crate", {0, 100, 0}, {1, 1, 1});
    o->add_component<Rigidbody>();
    steps(50);  // one second
    // The formula gives a fall of 4.905. Updating speed before position in each step gives 9.81 ×
    // 0.02² × 1275, about 5.00, which the tolerance allows for.
    EXPECT_NEAR(o->transform().position().y, 100 - 0.5 * 9.81, 0.15);
    EXPECT_NEAR(o->get_component<Rigidbody>()->velocity().y, -9.81, 0.05);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheyShould) {
    // A 2 kg body, one step of 0.02 s, a push of 10 along x.
    struct Case {
        ForceMode mode;
        double dv;
    };
    // Force and impulse are divided by the mass, force and acceleration are multiplied by the
    // step: 0.1, 0.2, 5 and 10 in this order.
    for (const Case& c : {Case{ForceMode::force, 10.0 / 2 * 0.02},
                          Case{ForceMode::acceleration, 10 * 0.02}, Case{ForceMode::impulse, 5},
                          Case{ForceMode::velocity_change, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = floating_ball(2);
        steps(1);
        rb->add_force({10, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb->velocity().x, c.dv, 1e-4);
        steps(1);  // forces last one step; the velocity stays
        EXPECT_NEAR(rb->velocity().x, c.dv, 1e-4);
        destroy(&rb->object());
        steps(1);
    }
}

TEST_F(RigidbodyTest, ForceOffCentreAlsoSpinsAndPointVelocityAddsTheSpin) {
    Rigidbody* rb = floating_ball(1);
    steps(1);
    // The lever arm (1, 0, 0) crossed with the push (0, 0, 1) gives a torque along -y, hence the
    // negative spin below.
    rb->add_force_at_position({0, 0, 1}, {1, 0, 0}, ForceMode::impulse);
    steps(1);
    EXPECT_NEAR(rb->velocity().z, 1, 1e-4);
    EXPECT_LT(rb->angular_velocity().y, -0.1);  // pushed forward on its right side: turns left
    rb->set_velocity({1, 0, 0});
    rb->set_angular_velocity({0, 1, 0});
    // A spin of 1 about y adds (1, 0, 0) at an offset of 1 along z, which doubles the body's own x
    // velocity of 1.
    const Vec3 v = rb->point_velocity(rb->transform().position() + Vec3(0, 0, 1));
    EXPECT_NEAR(v.x, 2, 1e-9);
    EXPECT_NEAR(v.z, 0, 1e-9);
}

TEST_F(RigidbodyTest, SetVelocityMovesTheBodyAndDragSlowsIt) {
    Rigidbody* rb = floating_ball(1);
    rb->set_velocity({0, 0, 10});
    EXPECT_EQ(rb->velocity(), Vec3(0, 0, 10));
    steps(50);
    EXPECT_NEAR(rb->transform().position().z, 10, 0.05);
    // Drag is still zero for the first second, so the ball covers the full 10 units. The second
    // one leaves about 0.364 of the speed, near 3.64.
    rb->drag = 1;
    steps(50);
    // Each step keeps 1 - drag × 0.02 of the speed.
    EXPECT_NEAR(rb->velocity().z, 10 * std::pow(0.98, 50), 0.01);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* rb = floating_ball(1);
    rb->use_gravity = true;
    // Gravity and the torque both push against frozen axes, while x stays free: at speed 1 the
    // body still travels 1 unit in the second.
    rb->constraints = freeze_position_y | freeze_rotation;
    rb->set_velocity({1, 0, 0});
    rb->add_torque({0, 5, 0}, ForceMode::impulse);
    steps(50);
    EXPECT_NEAR(rb->transform().position().y, 0, 1e-6);
    EXPECT_NEAR(rb->transform().position().x, 1, 0.01);
    EXPECT_NEAR(glm::length(rb->angular_velocity()), 0, 1e-6);
}

TEST_F(RigidbodyTest, AddingTheComponentStartsAFallAndRemovingItStopsGravity) {
    ground();
    Object* worker = box("Worker", {0, 10, 0}, {0.5, 1.8, 0.5});
    steps(20);
    EXPECT_EQ(worker->transform().position().y, 10);  // static: nothing moves it
    auto* rb = worker->add_component<Rigidbody>();
    // Half a second of falling is about 1.2 units, enough to drop below 9 but far from the ground,
    // so the body is still in motion when the component is removed.
    steps(25);
    const double mid_fall = worker->transform().position().y;
    EXPECT_LT(mid_fall, 9);
    destroy(rb);
    // This step lets the removal take effect before the height is taken as the reference.
    steps(1);
    const double held = worker->transform().position().y;
    steps(50);
    EXPECT_EQ(worker->transform().position().y, held);
    // The collider outlives the body and must not keep pointing to the destroyed component.
    EXPECT_EQ(worker->get_component<BoxCollider>()->attached_rigidbody(), nullptr);
}

TEST_F(RigidbodyTest, KinematicHoldsTheBodyAndReleasingLetsItFallFromRest) {
    Object* o = box("Crate", {0, 100, 0}, {1, 1, 1});
    auto* rb = o->add_component<Rigidbody>();
    steps(25);
    // The body has fallen for half a second here; becoming kinematic clears that speed.
    rb->set_kinematic(true);
    EXPECT_EQ(rb->velocity(), Vec3(0));
    const Vec3 held = o->transform().position();
    steps(25);
    EXPECT_EQ(o->transform().position(), held);
    // A kinematic body follows its transform.
    o->transform().set_position({5, 50, 0});
    steps(1);
    EXPECT_EQ(o->transform().position(), Vec3(5, 50, 0));
    rb->set_kinematic(false);
    // The fall starts from rest. Had the earlier speed of about 4.9 come back, the crate would end
    // nearly 5 units lower.
    steps(50);
    EXPECT_NEAR(o->transform().position().y, 50 - 0.5 * 9.81, 0.15);
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneCompoundBody) {
    ground();
    Object* cart = create_object("Cart");
    cart->transform().set_position({0, 5, 0});
    cart->add_component<Rigidbody>();
    // Two legs below the body's origin: it comes to rest standing on them.
    box("LegA", {-1, 4, 0}, {0.2, 2, 0.2}, false, cart);
    box("LegB", {1, 4, 0}, {0.2, 2, 0.2}, false, cart);
    // Each leg's centre is 1 below the cart's origin and its half height is 1, so the cart rests
    // at 2 and the legs at 1.
    steps(150);
    EXPECT_NEAR(cart->transform().position().y, 2, 0.05);
    EXPECT_NEAR(find_object("LegA")->transform().position().y, 1, 0.05);
    // A child collider reports the body of its ancestor, as the child has none of its own.
    EXPECT_EQ(find_object("LegB")->get_component<BoxCollider>()->attached_rigidbody(),
              cart->get_component<Rigidbody>());
}

TEST_F(RigidbodyTest, TeleportKeepsVelocityAndSetPositionIsSeenAtOnce) {
    Rigidbody* rb = floating_ball(1);
    rb->set_velocity({0, 0, 5});
    steps(10);
    rb->transform().set_position({100, 0, 0});
    // The teleport set z back to 0; ten more steps at speed 5 cover 0.2 s, so z becomes 1.
    steps(10);
    EXPECT_NEAR(rb->transform().position().x, 100, 1e-3);
    EXPECT_NEAR(rb->transform().position().z, 1, 0.01);
    // No step runs between this and the ray, so the query itself must see the new place. The
    // ball's top is at 0.5, which makes the distance 9.5.
    rb->set_position({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_NEAR(hit.distance, 9.5, 1e-3);
}

TEST_F(RigidbodyTest, ARestingBodySleepsAndAForceWakesIt) {
    ground();
    // The bottom starts 0.1 above the ground, so the crate has to land and settle within the 4 s
    // before it can sleep.
    Object* o = box("Crate", {0, 0.6, 0}, {1, 1, 1});
    auto* rb = o->add_component<Rigidbody>();
    steps(200);
    EXPECT_TRUE(rb->is_sleeping());
    rb->add_force({0, 0, 500}, ForceMode::impulse);
    steps(1);
    EXPECT_FALSE(rb->is_sleeping());
    EXPECT_GT(rb->velocity().z, 100);
    // Sleep on a fast body must also clear its velocity, or it would carry on when woken.
    rb->sleep();
    steps(1);
    EXPECT_TRUE(rb->is_sleeping());
    EXPECT_EQ(rb->velocity(), Vec3(0));
}

TEST_F(RigidbodyTest, MassMustBePositive) {
    Rigidbody* rb = floating_ball(1);
    EXPECT_THROW(rb->set_mass(0), std::invalid_argument);
    EXPECT_THROW(rb->set_mass(-3), std::invalid_argument);
    // A refused mass leaves the old value in place.
    EXPECT_EQ(rb->mass(), 1);
}

}  // namespace
