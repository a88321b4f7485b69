// Star pick-ups: the robot shows the stars and the pick-up is gone a moment later.
#include "game/missions/Stars_Disappear.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "support/test_world.h"

namespace {

// Passes a collider straight to on_trigger_enter, first from a vehicle and then from the robot.
// Only the second may show the child of stars and destroy the pick-up, and 0.15 s is enough for
// both.
class Stars_DisappearTest : public testing_support::WorldTest {};

TEST_F(Stars_DisappearTest, OnlyTheRobotCollectsTheStars) {
    for (const std::string tag : {"Vehicle", "Player"}) {
        SCOPED_TRACE(tag);
        auto* pickup = engine::create_object("Star")->add_component<Stars_Disappear>();
        pickup->stars = engine::create_object("Stars");
        engine::Object* sparkle = engine::create_object("Sparkle", pickup->stars.get());
        sparkle->set_active(false);
        engine::Object* toucher = engine::create_object("Toucher");
        toucher->set_tag(tag);
        // Taken before the touch, since a Ref reads as null after the object is destroyed while
        // pickup itself would dangle.
        engine::Ref<engine::Object> star = &pickup->object();
        pickup->on_trigger_enter(*toucher->add_component<engine::BoxCollider>());
        game_seconds(0.15);
        const bool collected = tag == "Player";
        EXPECT_EQ(sparkle->active_self(), collected);
        EXPECT_EQ(star == nullptr, collected);
    }
}

}  // namespace
