// Trigger and collision hooks from real Bullet overlaps: who is told, when, and with what.
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

using namespace engine;
using physics_testing::Recorder;

namespace {

// These tests move real bodies through trigger boxes one fixed step at a time and compare the
// hooks that were heard with the overlap the geometry predicts. A test builds its scene with
// box(), adds a Recorder or one of the small hook components, then moves an object through walk()
// or by writing its position. Hooks arrive while steps() runs, so a moved object has to be stepped
// before its log is read. Recorder keeps one string per call, in order, and count() accepts a
// shortened entry such as "enter:Walker".
class TriggerTest : public physics_testing::PhysicsTest {
protected:
    // A kinematic walker at x = -3 stepping 0.1 m per step along +x.
    Object* walker(const std::string& tag = "Player") {
        Object* w = box("Walker", {-3, 0, 0}, {0.5, 0.5, 0.5});
        w->set_tag(tag);
        w->add_component<Rigidbody>()->set_kinematic(true);
        return w;
    }
    // The move comes before the step, so each step sees a new place. From x = -3, 30 rounds end at
    // x = 0 in the middle of the usual zone, and 60 end at x = 3 beyond it.
    void walk(Object* w, int n) {
        for (int i = 0; i < n; ++i) {
            w->transform().translate({0.1, 0, 0}, Space::world);
            steps(1);
        }
    }
};

// Retags its trigger on first entry, as one-shot game triggers do.
class OneShot : public Component {
public:
    int fired = 0;
    void on_trigger_enter(Collider& c) override {
        // A second entry finds the tag "Untagged" and returns here, before the count.
        if (!c.object().compare_tag("PickCollider")) return;
        ++fired;
        c.object().set_tag("Untagged");
    }
};

class DestroyOnEnter : public Component {
public:
    // Destroys the trigger's object from inside its own hook, while the step is still handing out
    // calls.
    void on_trigger_enter(Collider& c) override { destroy(&c.object()); }
};

class Thrower : public Component {
public:
    void on_trigger_enter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerTest, KinematicBodyWalkingThroughStaticTriggerGetsEnterStayExit) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->set_tag("WorkingCollider");
    auto* zone_rec = zone->add_component<Recorder>();
    Object* w = walker();
    auto* walker_rec = w->add_component<Recorder>();

    walk(w, 60);  // x = -3 to 3
    EXPECT_EQ(walker_rec->count("enter:Zone:WorkingCollider"), 1);
    EXPECT_EQ(zone_rec->count("enter:Walker:Player"), 1);
    EXPECT_EQ(walker_rec->count("exit:Zone"), 1);
    EXPECT_EQ(zone_rec->count("exit:Walker"), 1);
    // Overlapping from x = -1.25 to 1.25: 25 steps, the first an enter, then a stay each step.
    EXPECT_GE(walker_rec->count("stay:Zone"), 23);
    // The centres from -1.2 to 1.2 make 25 steps, so one enter and 24 stays; the bounds leave room
    // for rounding at the two edges.
    EXPECT_LE(walker_rec->count("stay:Zone"), 26);
    // An assert, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(walker_rec->calls.empty());
    EXPECT_EQ(walker_rec->calls.front(), "enter:Zone:WorkingCollider");
    EXPECT_EQ(walker_rec->calls.back(), "exit:Zone:WorkingCollider");
    // Looks only at the entries between the first and the last, which were checked above. Together
    // the three checks fix the order: enter, stays, exit.
    for (size_t i = 1; i + 1 < walker_rec->calls.size(); ++i)
        EXPECT_EQ(walker_rec->calls[i].rfind("stay:", 0), 0u) << i;
}

TEST_F(TriggerTest, TriggerSeesTheTagOfTheBodyThatHitIt) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* rec = zone->add_component<Recorder>();
    Object* w = walker("DrivingCar");
    // Stops at x = 0, still inside the zone, so one entry is all that is due.
    walk(w, 30);
    EXPECT_EQ(rec->count("enter:Walker:DrivingCar"), 1);
    EXPECT_EQ(rec->count("enter:Walker:Player"), 0);
}

TEST_F(TriggerTest, RetagInEnterStopsLaterEntries) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->set_tag("PickCollider");
    Object* w = walker();
    auto* once = w->add_component<OneShot>();
    walk(w, 60);
    for (int i = 0; i < 60; ++i) {  // and back through it
        // Walks from x = 3 back to -3, which overlaps the zone a second time. Only the changed tag
        // keeps the count at one.
        w->transform().translate({-0.1, 0, 0}, Space::world);
        steps(1);
    }
    EXPECT_EQ(once->fired, 1);
    EXPECT_EQ(zone->tag(), "Untagged");
}

TEST_F(TriggerTest, DynamicBodyWithTriggerColliderPassesThroughAndReports) {
    Object* floor = box("Floor", {0, -0.5, 0}, {10, 1, 10});
    auto* floor_rec = floor->add_component<Recorder>();
    Object* ball = create_object("Ball");
    ball->transform().set_position({0, 3, 0});
    ball->add_component<SphereCollider>()->set_trigger(true);
    ball->add_component<Rigidbody>();
    auto* ball_rec = ball->add_component<Recorder>();
    steps(100);
    // The floor reaches from y = -1 to 0, so a ball below -3 has gone right through it.
    EXPECT_LT(ball->transform().position().y, -3);  // a trigger does not stand on the floor
    EXPECT_EQ(ball_rec->count("enter:Floor"), 1);
    EXPECT_EQ(ball_rec->count("exit:Floor"), 1);
    EXPECT_EQ(floor_rec->count("enter:Ball"), 1);
    EXPECT_EQ(floor_rec->count("collide"), 0);
}

TEST_F(TriggerTest, TriggerAgainstTriggerNeedsOneRigidBody) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* zone_rec = zone->add_component<Recorder>();
    // Spans x = 0 to 1, inside the zone's -1 to 1, so the two overlap from the first step on.
    // Neither has a Rigidbody.
    box("StaticTrigger", {0.5, 0, 0}, {1, 1, 1}, true)->add_component<Recorder>();
    Object* w = walker();
    // Now both sides are triggers, and the walker's kinematic Rigidbody is what lets the pair
    // report.
    w->get_component<BoxCollider>()->set_trigger(true);
    walk(w, 30);
    EXPECT_EQ(zone_rec->count("enter:Walker"), 1);
    // Two static triggers overlapping each other never report.
    EXPECT_EQ(zone_rec->count("enter:StaticTrigger"), 0);
    EXPECT_EQ(zone_rec->count("stay:StaticTrigger"), 0);
}

TEST_F(TriggerTest, ChildColliderReportsToItsObjectAndToTheRigidBodysObject) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Object* car = create_object("Car");
    car->transform().set_position({-3, 0, 0});
    car->add_component<Rigidbody>()->set_kinematic(true);
    auto* car_rec = car->add_component<Recorder>();
    // The position is in world space. Relative to the car it would start at x = -6, and 30 steps
    // would leave it at -3, short of the zone.
    Object* bumper = box("Bumper", {-3, 0, 0}, {0.5, 0.5, 0.5}, false, car);
    auto* bumper_rec = bumper->add_component<Recorder>();
    auto* zone_rec = zone->add_component<Recorder>();
    walk(car, 30);
    EXPECT_EQ(car_rec->count("enter:Zone"), 1);
    EXPECT_EQ(bumper_rec->count("enter:Zone"), 1);
    // The trigger is told about the collider that touched it.
    EXPECT_EQ(zone_rec->count("enter:Bumper"), 1);
}

TEST_F(TriggerTest, TeleportIntoTriggerFiresEnterOnTheNextFixedStep) {
    struct Case {
        const char* name;
        bool rigid;
        bool kinematic;
    };
    for (const Case& c : {Case{"static collider", false, false}, Case{"kinematic", true, true},
                          Case{"dynamic", true, false}}) {
        SCOPED_TRACE(c.name);
        Object* zone = box("Zone", {50, 0, 0}, {2, 2, 2}, true);
        auto* rec = zone->add_component<Recorder>();
        Object* thing = box("Thing", {0, 0, 0}, {0.5, 0.5, 0.5});
        if (c.rigid) {
            auto* rb = thing->add_component<Rigidbody>();
            // Without this the dynamic case would start to fall away from the zone's height.
            rb->use_gravity = false;
            rb->set_kinematic(c.kinematic);
        } else {
            // A static collider pairs with the static trigger only if something moves: give
            // the trigger a kinematic body instead.
            zone->add_component<Rigidbody>()->set_kinematic(true);
        }
        // Lets both objects settle into the world 50 m apart, so the later enter can come only
        // from the teleport.
        steps(2);
        thing->transform().set_position({50, 0, 0});
        // Writing the position calls no hook by itself; the next step does.
        EXPECT_EQ(rec->count("enter"), 0);
        steps(1);
        EXPECT_EQ(rec->count("enter:Thing"), 1);
        // The step must keep the written position and not put the body back where it was simulated
        // before.
        EXPECT_NEAR(thing->transform().position().x, 50, 1e-3);
        // The next case builds a zone in the same place under the same name, so this pair has to
        // go first.
        destroy(zone);
        destroy(thing);
        steps(1);
    }
}

TEST_F(TriggerTest, DeactivatedColliderLeavesWithoutExitAndEntersAgainWhenBack) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* rec = zone->add_component<Recorder>();
    Object* w = walker();
    w->transform().set_position({0, 0, 0});
    steps(3);
    EXPECT_EQ(rec->count("enter"), 1);
    w->set_active(false);
    steps(3);
    EXPECT_EQ(rec->count("exit"), 0);
    // The first three steps gave one enter and two stays. The three steps while inactive added
    // nothing.
    EXPECT_EQ(rec->count("stay"), 2);
    w->set_active(true);
    steps(1);
    // Coming back counts as a new entry, although the walker never left the zone's space.
    EXPECT_EQ(rec->count("enter"), 2);
    // A disabled collider is out of the world as well.
    w->get_component<BoxCollider>()->set_enabled(false);
    steps(2);
    EXPECT_EQ(rec->count("exit"), 0);
    EXPECT_EQ(rec->count("stay"), 2);
}

TEST_F(TriggerTest, DestroyingTheTriggerInAHookStopsItsLaterHooks) {
    // The zone counts into a shared log: its own component is freed with it.
    static int zone_entries = 0;
    // A local class can use a static variable of its function but not an automatic one, so the
    // counter is static.
    class ZoneCount : public Component {
    public:
        void on_trigger_enter(Collider&) override { ++zone_entries; }
    };
    // The static keeps its value if the test runs again in the same process.
    zone_entries = 0;
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->set_tag("DropCollider");
    zone->add_component<ZoneCount>();
    Object* first = walker();
    first->transform().set_position({0, 0, 0});
    first->add_component<DestroyOnEnter>();
    steps(1);
    // The zone may have heard the walker before the walker's hook destroyed it, not after.
    EXPECT_LE(zone_entries, 1);
    Object* second = walker();
    // Stands where the zone was and also overlaps the first walker. Its empty log shows that the
    // zone is gone and that two kinematic bodies do not report each other.
    second->transform().set_position({0.2, 0, 0});
    auto* second_rec = second->add_component<Recorder>();
    steps(3);
    EXPECT_TRUE(second_rec->calls.empty());
    EXPECT_LE(zone_entries, 1);
    EXPECT_EQ(find_object("Zone"), nullptr);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TriggerTest, DisabledComponentsStillHearTriggersAndAThrowingHookIsContained) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->add_component<Thrower>();
    auto* rec = zone->add_component<Recorder>();
    rec->set_enabled(false);
    Object* w = walker();
    w->transform().set_position({0, 0, 0});
    steps(2);
    EXPECT_EQ(rec->count("enter:Walker"), 1);
    // Thrower throws on enter only, so the second step adds no error. The Recorder added after it
    // still heard the entry.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("boom"), std::string::npos);
}

TEST_F(TriggerTest, FallingBodyLandsOnGroundAndBothSidesHearTheCollision) {
    Object* g = ground();
    auto* ground_rec = g->add_component<Recorder>();
    Object* crate = box("Crate", {0, 3, 0}, {1, 1, 1});
    crate->add_component<Rigidbody>();
    auto* crate_rec = crate->add_component<Recorder>();
    steps(100);
    EXPECT_NEAR(crate->transform().position().y, 0.5, 0.05);
    // One call for the landing, although the crate goes on resting there for the remaining steps.
    EXPECT_EQ(crate_rec->count("collide:Ground"), 1);
    EXPECT_EQ(ground_rec->count("collide:Crate"), 1);
    // Seen from the crate: the ground pushes up, and came at it from below at speed.
    ASSERT_FALSE(crate_rec->last_collision.contacts.empty());
    EXPECT_GT(crate_rec->last_collision.contacts[0].normal.y, 0.9);
    // The crate's centre drops 2.5 m, which under earth gravity ends near 7 m/s. The sign is
    // positive because the ground rises as seen from the crate.
    EXPECT_GT(crate_rec->last_collision.relative_velocity.y, 5);
    // The ground has no Rigidbody to name.
    EXPECT_EQ(crate_rec->last_collision.rigidbody, nullptr);
    ASSERT_FALSE(ground_rec->last_collision.contacts.empty());
    EXPECT_LT(ground_rec->last_collision.contacts[0].normal.y, -0.9);
}

}  // namespace
