// The minimap's placement of markers around its followed object.
#include <gtest/gtest.h>

#include "engine/fx/minimap.h"
#include "engine/fx/minimap_marker.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class MinimapTest : public testing_support::WorldTest {
protected:
    // The marker's place on the map comes from the position of the object made for it.
    MinimapMarker* marker(const char* name, const Vec3& at) {
        Object* o = create_object(name);
        o->transform().set_position(at);
        return o->add_component<MinimapMarker>();
    }
};

}  // namespace

TEST_F(MinimapTest, MarkersSitAroundTheTargetTurnedToItsHeading) {
    Object* ambulance = create_object("Ambulance");
    ambulance->transform().set_position({100, 0, 100});
    auto* map = create_object("VehicleMinimap")->add_component<Minimap>();
    map->target = ambulance->ref();
    map->world_radius = 50;

    // Ahead of the target is up the map whichever way it faces.
    ambulance->transform().set_euler_angles({0, 90, 0});  // facing +x
    // Map coordinates are fractions of world_radius measured from the target. The point is 25
    // units ahead and the radius is 50, so it lies at 0.5 up the map.
    const Vec2 ahead = map->to_map({125, 0, 100});
    EXPECT_NEAR(ahead.x, 0, 1e-9);
    EXPECT_NEAR(ahead.y, 0.5, 1e-9);
    const Vec2 right = map->to_map({100, 0, 75});  // the ambulance's right is -z
    EXPECT_NEAR(right.x, 0.5, 1e-9);
    EXPECT_NEAR(right.y, 0, 1e-9);

    // Without turning, the map keeps to the world axes and +x is to the right, so the point that
    // was straight up now lies at x 0.5.
    map->rotate_with_target = false;
    EXPECT_NEAR(map->to_map({125, 0, 100}).x, 0.5, 1e-9);
}

TEST_F(MinimapTest, IconsListLiveMarkersOnTheMapWithTheirSize) {
    Object* robot = create_object("Robot");
    auto* map = create_object("Minimap")->add_component<Minimap>();
    map->target = robot->ref();
    map->world_radius = 50;
    map->icon_size = 20;
    MinimapMarker* near = marker("Patient", {10, 0, 10});
    near->size = 2;
    // 500 units is ten times the map's radius, so this marker is left out for its distance.
    marker("FarAway", {500, 0, 0});
    MinimapMarker* hidden = marker("Hidden", {5, 0, 0});
    // This marker would be well inside the radius, so being inactive is the one thing that keeps
    // it off the map.
    hidden->object().set_active(false);

    const auto icons = map->icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].marker, near);
    // The marker's size multiplies the map's icon size: 2 × 20 = 40.
    EXPECT_EQ(icons[0].size, 40);
}
