// The front end's scenes build with every reference wired: each runs its first seconds in every
// mode without a logged error, and the vehicle screen shows the set of the mode.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/frontend/VT_Cars_Selection.h"
#include "game/frontend/VT_LevelSelection.h"
#include "game/frontend/VT_Stunts_CarSelection.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

using FrontendScenesTest = FrontendTest;

// Loads the front end's scenes and checks that they run without logged errors, hold the right
// number of level buttons and show the vehicle screen of the chosen mode. The mode is a stored
// preference, so where it matters it is written before the scene loads. Frames then run before any
// object is looked up or any error is counted.
TEST_F(FrontendScenesTest, EveryScreenRunsWithoutErrorsInEveryMode) {
    for (int mode = 1; mode <= 3; ++mode)
        for (int scene = 1; scene <= 3; ++scene) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", scene " + std::to_string(scene));
            prefs::set_int(PrefKeys::Mode, mode);
            world.load_scene_now(scene);
            game_seconds(6);
            EXPECT_EQ(errors(), std::vector<std::string>{});
        }
}

TEST_F(FrontendScenesTest, LevelListsHoldTenTenAndFifteenButtons) {
    world.load_scene_now(2);
    frames(1);
    auto* selection = engine::find_object_of_type<VT_LevelSelection>();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->Levels.size(), 35u);
    // There are fewer highlights than the 35 buttons, so an index into Levels is not always valid
    // here.
    EXPECT_EQ(selection->buttonHighlights.size(), 30u);
    for (auto& level : selection->Levels) EXPECT_GE(level->transform().child_count(), 4);
}

TEST_F(FrontendScenesTest, VehicleScreenFollowsTheMode) {
    prefs::set_int(PrefKeys::Mode, 3);
    world.load_scene_now(3);
    frames(1);
    EXPECT_EQ(engine::find_object_of_type<VT_Cars_Selection>(), nullptr);
    auto* stunts = engine::find_object_of_type<VT_Stunts_CarSelection>();
    ASSERT_NE(stunts, nullptr);
    EXPECT_EQ(stunts->Cars_Model.size(), 12u);
    // Prices and models must match in number, one price for each of the 12 cars.
    EXPECT_EQ(stunts->prices.size(), 12u);
    // The second load happens in the same world, so the stunt screen from the first one must be
    // gone as well as the other screen present.
    prefs::set_int(PrefKeys::Mode, 2);
    world.load_scene_now(3);
    frames(1);
    EXPECT_EQ(engine::find_object_of_type<VT_Stunts_CarSelection>(), nullptr);
    auto* cars = engine::find_object_of_type<VT_Cars_Selection>();
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(cars->Cars_Model.size(), 4u);
}

}  // namespace
