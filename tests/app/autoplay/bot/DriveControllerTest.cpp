// The bot driver's speed choice: cruising on a straight, slowing in time for a corner by its
// sharpness, and for the end of the path; facing away from the aim, it turns at walking pace.
#include <gtest/gtest.h>

#include "engine/vehicle/vehicle_tuning.h"
#include "app/autoplay/bot/DriveController.h"

namespace {

// 400 m north, then a turn of `degrees` to the right, then 400 m on.
RoutePath RoadWithCorner(double degrees) {
    const double r = glm::radians(degrees);
    return RoutePath({{0, 0, 0}, {0, 0, 400}, {400 * std::sin(r), 0, 400 + 400 * std::cos(r)}});
}

TEST(DriveControllerTest, SpeedFollowsTheRoadAhead) {
    engine::VehicleTuning tuning;
    tuning.top_speed_kmh = 100;
    const DriveController driver(tuning);
    const double cruise = 100 / 3.6 * 0.75;
    struct Case {
        double corner_degrees;
        double at_z;
        double heading_error;
        double low, high;
    };
    const Case cases[] = {
        {90, 0, 0, cruise - 0.01, cruise + 0.01},   // corner far off: cruise
        {90, 399, 0, 5.5, 7},                        // at a right angle: slow
        {0, 399, 0, cruise - 0.01, cruise + 0.01},   // no corner at all
        {30, 399, 0, 15, cruise},                    // a gentle bend: a little slower
        {150, 399, 0, 4, 5.5},                       // a hairpin: slower than a right angle
        {90, 380, 0, 12, 14},                        // braking in time, 20 m before the corner
        {90, 0, 120, 4, 6},                          // facing away: turn first
    };
    for (const Case& c : cases) {
        RoutePath road = RoadWithCorner(c.corner_degrees);
        road.advance({0, 0, c.at_z});
        const double v = driver.wanted_speed(road, c.heading_error);
        EXPECT_GE(v, c.low) << c.corner_degrees << " at " << c.at_z;
        EXPECT_LE(v, c.high) << c.corner_degrees << " at " << c.at_z;
    }
}

TEST(DriveControllerTest, ArrivesAtTheEndOfThePathAtATriggersPace) {
    const DriveController driver{engine::VehicleTuning{}};
    RoutePath road({{0, 0, 0}, {0, 0, 100}});
    road.advance({0, 0, 100});
    EXPECT_NEAR(driver.wanted_speed(road, 0), 9, 0.01);
    road = RoutePath({{0, 0, 0}, {0, 0, 100}});
    road.advance({0, 0, 85});
    EXPECT_NEAR(driver.wanted_speed(road, 0), std::sqrt(81 + 2 * 3.5 * 15), 0.01);
}

}  // namespace
