// The spline mover: waypoint events in order, the loop types, pause and resume, and the
// curve passing through its waypoints.
#include <gtest/gtest.h>

#include "engine/path/spline_move.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Moves an object along an L-shaped path and compares the waypoints it reports with the ones due
// after a given game time. The helper builds the mover and hooks a recorder to each waypoint, so
// `reached` holds the order of events for the whole test. A mover stays idle until it is started,
// which leaves a test free to set the loop type or add handlers first. Times are often 0.01 s past
// a whole leg, so that rounding in the clock cannot leave an event just out of reach.
class SplineMoveTest : public testing_support::WorldTest {
protected:
    // An L-shaped path: 10 units along x, then 10 along z; 2 s per leg at speed 5.
    SplineMove* mover(PathType type = PathType::linear) {
        Object* o = create_object("Car");
        auto* m = o->add_component<SplineMove>();
        m->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
        m->path_type = type;
        m->speed = 5;
        // The index is captured by value because the loop variable is gone when the events fire. A
        // test may add a second handler to the same waypoint; this one still records.
        for (int i = 0; i < 3; ++i) m->on_waypoint(i, [this, i] { reached.push_back(i); });
        return m;
    }
    Vec3 where(SplineMove* m) const { return m->transform().position(); }

    std::vector<int> reached;
};

}  // namespace

TEST_F(SplineMoveTest, ReachesWaypointsInOrderAndStopsAtTheEndWithoutLoop) {
    SplineMove* m = mover();
    m->start_move();
    // Waypoint 0 is reported inside start_move, before any time passes.
    EXPECT_EQ(reached, (std::vector<int>{0}));
    game_seconds(1);
    EXPECT_NEAR(where(m).x, 5, 1e-6);
    // Brings the total to 2.01 s, just past the corner at 2 s.
    game_seconds(1.01);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    game_seconds(2);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(m->is_moving());
    EXPECT_EQ(m->current_waypoint(), 2);
    // More time after the end must neither move the object nor repeat the last event.
    game_seconds(1);
    EXPECT_EQ(where(m), Vec3(10, 0, 10));
    EXPECT_EQ(reached.size(), 3u);
}

TEST_F(SplineMoveTest, FacesAlongThePath) {
    SplineMove* m = mover();
    m->start_move();
    game_seconds(0.5);
    EXPECT_NEAR(m->transform().forward().x, 1, 1e-6);
    // At 2.5 s the mover is on the second leg, which runs along z.
    game_seconds(2);
    EXPECT_NEAR(m->transform().forward().z, 1, 1e-6);
}

TEST_F(SplineMoveTest, PauseHoldsUntilResumeAndATimedPauseEndsItself) {
    SplineMove* m = mover();
    m->start_move();
    game_seconds(1);
    m->pause();
    const Vec3 held = where(m);
    game_seconds(3);
    EXPECT_EQ(where(m), held);
    EXPECT_TRUE(m->is_paused());
    m->resume();
    game_seconds(0.5);
    // Half a second at speed 5 is 2.5 units; the time spent paused adds nothing.
    EXPECT_NEAR(where(m).x, held.x + 2.5, 0.1);

    m->pause(1);
    // The timed pause lasts 1 s: still held at 0.9 s, over at 1.1 s.
    game_seconds(0.9);
    EXPECT_TRUE(m->is_paused());
    game_seconds(0.2);
    EXPECT_FALSE(m->is_paused());
}

TEST_F(SplineMoveTest, AWaypointEventThatPausesHoldsTheMoverOnTheWaypoint) {
    SplineMove* m = mover();
    // Without the pause, 3 s would bring the mover to z = 5. The handler must stop it on the
    // waypoint itself, with the rest of that frame's motion dropped.
    m->on_waypoint(1, [m] { m->pause(); });
    m->start_move();
    game_seconds(3);
    EXPECT_EQ(where(m), Vec3(10, 0, 0));
    m->resume();
    game_seconds(1);
    EXPECT_NEAR(where(m).z, 5, 0.1);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
}

TEST_F(SplineMoveTest, LoopTypes) {
    struct Case {
        LoopType loop;
        std::vector<int> expected;  // after 11 s, 2 s a leg; a loop jumps from the end to the start
    };
    // Eleven seconds are five and a half legs, with arrivals at 2, 4, 6, 8 and 10 s. A loop
    // reports both 2 and 0 at 4 s and again at 8 s, because the jump back takes no time; ping-pong
    // turns round and reports each end once.
    const Case cases[] = {
        {LoopType::none, {0, 1, 2}},
        {LoopType::loop, {0, 1, 2, 0, 1, 2, 0, 1}},
        {LoopType::ping_pong, {0, 1, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SplineMove* m = mover();
        m->loop_type = c.loop;
        reached.clear();
        m->start_move();
        game_seconds(11.01);
        EXPECT_EQ(reached, c.expected) << static_cast<int>(c.loop);
        // The looping movers would go on reporting into the shared list, so the old one is
        // destroyed and a frame is run before the next case.
        destroy(&m->object());
        frames(1);
    }
}

TEST_F(SplineMoveTest, LoopTypeSetToNoneEndsAtTheEndOfThisPass) {
    SplineMove* m = mover();
    m->loop_type = LoopType::loop;
    m->start_move();
    game_seconds(5);  // into the second pass
    // One pass takes 4 s, so at 5 s the mover is in its second pass. It finishes that pass at 8 s
    // and does not jump back.
    m->loop_type = LoopType::none;
    game_seconds(5);
    EXPECT_FALSE(m->is_moving());
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST_F(SplineMoveTest, CurvedPathPassesThroughItsWaypoints) {
    SplineMove* m = mover(PathType::curved);
    std::vector<Vec3> at;
    for (int i = 0; i < 3; ++i) m->on_waypoint(i, [&, m] { at.push_back(m->transform().position()); });
    m->start_move();
    game_seconds(6);
    ASSERT_EQ(at.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_LT(distance(at[i], m->points[i]), 1e-9) << i;
    // The straight first leg has z = 0 all along, so any other z shows the bend.
    EXPECT_NE(m->point_at(5).z, 0) << "a curve, not the straight leg";
}

TEST_F(SplineMoveTest, StartOnStartAndStopForgetsProgress) {
    SplineMove* m = mover();
    m->start_on_start = true;
    // The flag is set before the object's first frame, which is when the mover starts itself.
    frames(1);
    EXPECT_TRUE(m->is_moving());
    game_seconds(3);
    m->stop();
    EXPECT_EQ(m->current_waypoint(), -1);
    const Vec3 left_at = where(m);
    game_seconds(1);
    EXPECT_EQ(where(m), left_at);
    m->start_move();
    // Starting again puts the mover on the first point at once, not where it was stopped.
    EXPECT_EQ(where(m), Vec3(0, 0, 0));
}
