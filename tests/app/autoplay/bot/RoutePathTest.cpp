// The bot's path: progress that never goes back, the aim point ahead, corners ahead.
#include <gtest/gtest.h>

#include "app/autoplay/bot/RoutePath.h"

using engine::Vec3;

namespace {

// An L: 100 m along z, then 50 m along x.
RoutePath L() { return RoutePath({{0, 0, 0}, {0, 0, 100}, {50, 0, 100}}); }

TEST(RoutePathTest, ProgressFollowsTheBodyAlongThePathAndIgnoresHeight) {
    RoutePath path = L();
    EXPECT_NEAR(path.advance({1, 7, 30}), 30, 1e-9);
    EXPECT_NEAR(path.remaining(), 120, 1e-9);
    EXPECT_NEAR(path.advance({20, 0, 101}), 120, 1e-9);
    EXPECT_NEAR(path.remaining(), 30, 1e-9);
}

TEST(RoutePathTest, ProgressNeverGoesBackWhenTheRoadPassesNearItsStart) {
    // Out 100 m and back beside the way out: standing near the start again is the end.
    RoutePath path({{0, 0, 0}, {0, 0, 100}, {4, 0, 100}, {4, 0, 0}});
    for (double z = 0; z <= 100; z += 5) path.advance({0, 0, z});
    for (double z = 100; z >= 10; z -= 5) path.advance({4, 0, z});
    EXPECT_GT(path.advance({2, 0, 10}), 180);
}

TEST(RoutePathTest, AimPointLiesAheadAlongThePathAndStopsAtItsEnd) {
    RoutePath path = L();
    path.advance({0, 0, 90});
    const Vec3 aim = path.ahead(20);
    EXPECT_NEAR(aim.x, 10, 1e-9);
    EXPECT_NEAR(aim.z, 100, 1e-9);
    EXPECT_EQ(path.ahead(500), Vec3(50, 0, 100));
}

TEST(RoutePathTest, CornersAheadCarryTheirTurnAndDistance) {
    struct Case {
        Vec3 after;
        double degrees;
    };
    const Case cases[] = {{{50, 0, 100}, 90}, {{0, 0, 150}, 0}, {{50, 0, 150}, 45}, {{0, 0, 50}, 180}};
    for (const Case& c : cases) {
        RoutePath path({{0, 0, 0}, {0, 0, 100}, c.after});
        path.advance({0, 0, 40});
        const auto corners = path.corners_within(80);
        ASSERT_EQ(corners.size(), 1u) << c.degrees;
        EXPECT_NEAR(corners[0].degrees, c.degrees, 1e-6);
        EXPECT_NEAR(corners[0].distance, 60, 1e-9);
        EXPECT_TRUE(path.corners_within(50).empty());
    }
}

}  // namespace
