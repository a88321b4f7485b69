// Trigger and collision hooks from real Bullet overlaps: who is told, when, and with what.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Records every physics hook as "hook:other-object-name:other-tag".
class Recorder : public Component {
public:
    std::vector<std::string> calls;
    void on_trigger_enter(Collider& c) override { note("enter", c); }
    void on_trigger_stay(Collider& c) override { note("stay", c); }
    void on_trigger_exit(Collider& c) override { note("exit", c); }
    void on_collision_enter(Collision& c) override { note("collide", *c.collider); }
    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& s : calls) n += s.rfind(prefix, 0) == 0;
        return n;
    }

private:
    void note(const char* hook, Collider& c) {
        calls.push_back(std::string(hook) + ":" + c.object().name() + ":" + c.object().tag());
    }
};

class TriggerTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        install_physics(world);
    }
    // One physics step per frame keeps the counting simple: 50 frames of 0.02 s.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(0.02);
    }
    Object* box(const std::string& name, Vec3 pos, Vec3 size, bool trigger) {
        Object* o = create_object(name);
        o->transform().set_position(pos);
        auto* c = o->add_component<BoxCollider>();
        c->size = size;
        c->is_trigger = trigger;
        return o;
    }
};

TEST_F(TriggerTest, KinematicBodyWalkingThroughStaticTriggerGetsEnterStayExit) {
    Object* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->set_tag("WorkingCollider");
    auto* zone_rec = zone->add_component<Recorder>();
    Object* walker = box("Walker", {-3, 0, 0}, {0.5, 0.5, 0.5}, false);
    walker->set_tag("Player");
    walker->add_component<Rigidbody>()->set_kinematic(true);
    auto* walker_rec = walker->add_component<Recorder>();

    // 0.1 m per step from x = -3 to x = 3.
    for (int i = 0; i < 60; ++i) {
        walker->transform().translate({0.1, 0, 0}, Space::world);
        steps(1);
    }
    EXPECT_EQ(walker_rec->count("enter:Zone:WorkingCollider"), 1);
    EXPECT_EQ(zone_rec->count("enter:Walker:Player"), 1);
    EXPECT_EQ(walker_rec->count("exit:Zone"), 1);
    EXPECT_EQ(zone_rec->count("exit:Walker"), 1);
    // Inside from x = -1.25 to 1.25: about 25 steps, the first one an enter.
    EXPECT_GE(walker_rec->count("stay:Zone"), 20);
    EXPECT_LE(walker_rec->count("stay:Zone"), 27);
    // Order: enter, stays, exit.
    ASSERT_FALSE(walker_rec->calls.empty());
    EXPECT_EQ(walker_rec->calls.front(), "enter:Zone:WorkingCollider");
    EXPECT_EQ(walker_rec->calls.back(), "exit:Zone:WorkingCollider");
}

TEST_F(TriggerTest, FallingBodyLandsOnGroundAndReportsCollision) {
    Object* ground = box("Ground", {0, -0.5, 0}, {20, 1, 20}, false);
    auto* ground_rec = ground->add_component<Recorder>();
    Object* crate = box("Crate", {0, 3, 0}, {1, 1, 1}, false);
    crate->add_component<Rigidbody>();
    auto* crate_rec = crate->add_component<Recorder>();
    steps(100);
    EXPECT_NEAR(crate->transform().position().y, 0.5, 0.05);
    EXPECT_EQ(crate_rec->count("collide:Ground"), 1);
    EXPECT_EQ(ground_rec->count("collide:Crate"), 1);
}

}  // namespace
