// The vehicle minimap centres on a vehicle as it shows, outside Stunt mode.
#include "game/missions/AssignMapTarget.h"

#include <gtest/gtest.h>

#include "engine/fx/minimap.h"
#include "engine/storage/scratch_prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

namespace {

// Preferences go to scratch storage, so writing Mode here does not reach other tests.
class AssignMapTargetTest : public testing_support::WorldTest {
protected:
    ScratchPrefs scratch;
};

TEST_F(AssignMapTargetTest, ShowingAVehicleCentresTheMinimapOnItOutsideStuntMode) {
    // Each mode gets its own controller, minimap and vehicle. In modes 1 and 2 the target becomes
    // the vehicle; in mode 3 it stays null.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        engine::prefs::set_int(PrefKeys::Mode, mode);
        world.begin_build();
        auto* game = engine::create_object("GameManager")->add_component<KR_GameManager>();
        game->set_enabled(false);
        game->VehicleMinimap = engine::create_object("VehicleMinimap");
        auto* minimap = game->VehicleMinimap->add_component<engine::Minimap>();
        engine::Object* vehicle = engine::create_object("Vehicle");
        // Hidden before the component is added, so set_active(true) below is the first time it
        // shows.
        vehicle->set_active(false);
        vehicle->add_component<AssignMapTarget>();
        world.end_build();

        vehicle->set_active(true);
        EXPECT_EQ(minimap->target.get(), mode == 3 ? nullptr : vehicle);
        // Removes this pass's controller, and lets a frame go by, before the next pass builds
        // another.
        engine::destroy(&game->object());
        frames(1);
    }
}

}  // namespace
