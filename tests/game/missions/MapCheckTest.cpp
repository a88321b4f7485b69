// Minimap markers come on half a second after their object shows, only while the vehicle
// minimap is on screen; hiding the object puts its icon back to normal size.
#include "game/missions/MapCheck.h"

#include <gtest/gtest.h>

#include "engine/fx/minimap_marker.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/MapIconCheck.h"
#include "support/test_world.h"

namespace {

// Puts both marker components on one hidden target and drives them by showing and hiding it.
// Showing starts MapCheck's wait, which ends by looking at the controller's VehicleMinimap;
// MapIconCheck sets the marker's size back to 1 when the target is hidden or the component is
// destroyed.
class MapCheckTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world.begin_build();
        game = engine::create_object("GameManager")->add_component<KR_GameManager>();
        game->set_enabled(false);
        game->VehicleMinimap = engine::create_object("VehicleMinimap");
        target = engine::create_object("Target");
        // Hidden before the components are added, so the first showing inside a test is what sets
        // them going.
        target->set_active(false);
        marker = target->add_component<engine::MinimapMarker>();
        marker->set_enabled(false);
        target->add_component<MapCheck>();
        target->add_component<MapIconCheck>();
        world.end_build();
    }
    KR_GameManager* game = nullptr;
    engine::Object* target = nullptr;
    engine::MinimapMarker* marker = nullptr;
};

TEST_F(MapCheckTest, MarkerFollowsTheMinimapHalfASecondAfterShowing) {
    const struct {
        bool minimap_on;
        bool marker_on;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimap_on);
        // The first round leaves the marker on, which would fail the early check of the second.
        marker->set_enabled(false);
        game->VehicleMinimap->set_active(c.minimap_on);
        target->set_active(true);
        game_seconds(0.45);
        EXPECT_FALSE(marker->is_enabled()) << "not before half a second";
        game_seconds(0.1);
        EXPECT_EQ(marker->is_enabled(), c.marker_on);
        // Hiding ends the round, so the next showing begins a new half second.
        target->set_active(false);
    }
}

TEST_F(MapCheckTest, HidingOrDestroyingResetsTheIconSize) {
    target->set_active(true);
    marker->size = 3;
    target->set_active(false);
    EXPECT_EQ(marker->size, 1);

    target->set_active(true);
    marker->size = 3;
    engine::destroy(target->get_component<MapIconCheck>());
    // Hiding resets the size within the call, with no frame in between; a destroyed component is
    // given one frame to go.
    frames(1);
    EXPECT_EQ(marker->size, 1);
}

}  // namespace
