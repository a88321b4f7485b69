// Civilians at the accident start 7.8 s into the scene: the living run to their destination,
// the dead lie with blood; hiding one first cancels its start.
#include "game/missions/SetCivillianDestination.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/path/nav_agent.h"
#include "support/test_world.h"

namespace {

// Makes civilians from one helper and lets the tag alone decide what becomes of them: "Dead" lies
// down with its blood child shown, and the other one runs, with its agent enabled and sent to the
// position of dest. The helper leaves the agent disabled and the blood hidden, so finding either
// on later is the component's doing.
class SetCivillianDestinationTest : public testing_support::WorldTest {
protected:
    SetCivillianDestination* civilian(const std::string& tag) {
        engine::Object* o = engine::create_object("Civilian");
        o->set_tag(tag);
        o->add_component<engine::Animator>();
        o->add_component<engine::NavAgent>()->set_enabled(false);
        engine::create_object("blood", o)->set_active(false);
        auto* c = o->add_component<SetCivillianDestination>();
        c->dest = engine::create_object("Safety");
        c->dest->transform().set_position({20, 0, 0});
        return c;
    }
    static engine::Animator& animator(SetCivillianDestination* c) { return *c->get_component<engine::Animator>(); }
    static engine::NavAgent& agent(SetCivillianDestination* c) { return *c->get_component<engine::NavAgent>(); }
};

TEST_F(SetCivillianDestinationTest, TheLivingRunAndTheDeadLieStill) {
    SetCivillianDestination* runner = civilian("Untagged");
    SetCivillianDestination* dead = civilian("Dead");
    // 7.7 s and then 0.2 s more put one look on each side of the 7.8 s start.
    game_seconds(7.7);
    EXPECT_FALSE(animator(runner).get_bool("Run"));
    EXPECT_FALSE(agent(runner).is_enabled());
    game_seconds(0.2);
    EXPECT_TRUE(animator(runner).get_bool("Run"));
    EXPECT_TRUE(agent(runner).is_enabled());
    EXPECT_EQ(agent(runner).destination(), engine::Vec3(20, 0, 0));
    EXPECT_TRUE(animator(dead).get_bool("Death"));
    EXPECT_TRUE(dead->transform().find("blood")->object().active_self());
    EXPECT_FALSE(agent(dead).is_enabled());
}

TEST_F(SetCivillianDestinationTest, HidingCancelsTheStart) {
    SetCivillianDestination* runner = civilian("Untagged");
    game_seconds(2);
    runner->object().set_active(false);
    runner->object().set_active(true);
    // With the 2 s before the hiding this makes 9 s, so a start that outlived the hiding would
    // have set Run by now.
    game_seconds(7);
    EXPECT_FALSE(animator(runner).get_bool("Run"));
}

}  // namespace
