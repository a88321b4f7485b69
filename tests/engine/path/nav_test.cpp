// The navigation agent on flat ground and the navigation-mesh follower that drives it.
#include <gtest/gtest.h>

#include "engine/path/nav_agent.h"
#include "engine/path/nav_move.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Checks the navigation agent by itself first, then the follower that hands it one waypoint after
// another. Each test sets a target, advances the game clock and compares position, path state and
// reached waypoints with values worked out from speed times time. Movement is on the ground plane,
// so height counts neither in distances nor in the motion.
class NavTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(NavTest, AgentReachesItsDestinationAndStops) {
    Object* o = create_object("Gazelle");
    o->transform().set_position({0, 1, 0});
    auto* agent = o->add_component<NavAgent>();
    agent->speed = 2;
    // The offset is (6, 4, 8); without the height that is the square root of 36 + 64, so 10.
    ASSERT_TRUE(agent->set_destination({6, 5, 8}));  // 10 units away on the ground
    EXPECT_NEAR(agent->remaining_distance(), 10, 1e-9);

    // At speed 2 this covers 5 of the 10 units.
    game_seconds(2.5);
    EXPECT_NEAR(agent->remaining_distance(), 5, 0.05);
    EXPECT_NEAR(magnitude(agent->velocity()), 2, 1e-6);
    EXPECT_FALSE(agent->has_arrived());

    // In all 5.5 s would cover 11 units, so the agent must stop at the target and not run past it.
    game_seconds(3);
    EXPECT_TRUE(agent->has_arrived());
    EXPECT_EQ(agent->velocity(), Vec3(0));
    EXPECT_NEAR(distance(o->transform().position(), {6, 1, 8}), 0, 1e-9) << "height is held";
    // The heading is (6, 8) / 10, so x is 0.6.
    EXPECT_NEAR(o->transform().forward().x, 0.6, 1e-3) << "it turned to its heading";
}

TEST_F(NavTest, StoppedOrDisabledAgentsDoNotMove) {
    Object* o = create_object("Tiger");
    auto* agent = o->add_component<NavAgent>();
    agent->set_destination({10, 0, 0});
    agent->is_stopped = true;
    game_seconds(1);
    EXPECT_EQ(o->transform().position(), Vec3(0));
    // Stopping keeps the path for later, while disabling the agent below drops it.
    EXPECT_TRUE(agent->has_path());

    agent->is_stopped = false;
    agent->set_enabled(false);
    game_seconds(1);
    EXPECT_EQ(o->transform().position(), Vec3(0));
    EXPECT_FALSE(agent->has_path());
    EXPECT_FALSE(agent->set_destination({10, 0, 0})) << "an agent that is off takes no destination";
}

TEST_F(NavTest, FollowerWalksItsPointsThroughTheAgent) {
    Object* o = create_object("Dog");
    auto* move = o->add_component<NavMove>();
    // Two legs of 4 units at speed 4 take 1 s each.
    move->points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    move->set_speed(4);
    std::vector<int> reached;
    for (int i = 0; i < 3; ++i) move->on_waypoint(i, [&, i] { reached.push_back(i); });
    move->start_move();

    // One leg and half of the next: waypoints 0 and 1 are reached, 2 is not.
    game_seconds(1.5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    move->pause();
    const Vec3 held = o->transform().position();
    game_seconds(1);
    EXPECT_EQ(o->transform().position(), held);
    EXPECT_EQ(reached, (std::vector<int>{0, 1})) << "a pause does not repeat the waypoint";
    move->resume();
    // Only 0.5 s of the path is left, so the follower finishes and clears the agent's path.
    game_seconds(1.5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(move->is_moving());
    EXPECT_FALSE(move->agent().has_path());
}

TEST_F(NavTest, StoppingTheFollowerLeavesTheAgentStill) {
    Object* o = create_object("Bear");
    auto* move = o->add_component<NavMove>();
    move->points = {{0, 0, 0}, {20, 0, 0}};
    move->start_move();
    game_seconds(1);
    move->stop();
    const Vec3 left_at = o->transform().position();
    game_seconds(1);
    EXPECT_EQ(o->transform().position(), left_at);
    // Without this the test would also pass for a follower that never moved.
    EXPECT_GT(left_at.x, 0);
}
