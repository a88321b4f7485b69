// Getting back in at the driver's door: the robot goes, the ambulance is handed back to the
// driver and physics, the hospital trigger appears, and the ambulance turns to its level's
// drive-off heading (levels 15 and 17 keep theirs).
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/missions/AmbulanceArrow.h"
#include "game/missions/AmbulanceController.h"
#include "game/missions/AmbulanceControllerRig.h"

namespace {

// Plays one hand-over per level. SetUp builds the moment before the driver gets back in, with the
// robot shown and the ambulance kinematic and out of the driver's control; the test then picks the
// level, calls DoorButtonFun and checks that each of those states has flipped. All levels get the
// same HospitalPoint and a hidden WaytoDrop, so the expected heading is what differs from one
// parameter pair to the next.
class DoorButtonFunTest : public RescueRig, public ::testing::WithParamInterface<std::pair<int, double>> {
protected:
    void SetUp() override {
        RescueRig::SetUp();
        game->HospitalCollide = {"HospitalCollide"};
        for (auto& level : game->_ambulanceLevels) {
            level.HospitalPoint = point("HospitalPoint", {0, 0, 120}, 0);
            level.WaytoDrop = hidden("WaytoDrop");
        }
        game->Ambulance = spawn("Ambulance0", {5, 0.5, 40});
        // The starting yaw of 45 differs from the headings expected for the turning levels, while
        // levels 15 and 17 expect this same 45 back.
        game->Ambulance->transform().set_euler_angles({0, 45, 0});
        game->Ambulance->get_component<engine::Rigidbody>()->set_kinematic(true);
        game->Ambulance->get_component<engine::VehicleController>()->controllable = false;
        robot->set_active(true);
        frames(2);
    }
};

TEST_P(DoorButtonFunTest, HandsTheAmbulanceBackFacingTheHospitalRoad) {
    const auto [level, heading] = GetParam();
    game->LevelCount = level;
    game->DoorButtonFun();

    // Angles read back wrapped, so a yaw set as -38 is compared as 322 and one set as -90 as 270.
    EXPECT_NEAR(game->Ambulance->transform().euler_angles().y, heading, 1e-6) << "level " << level;
    EXPECT_FALSE(robot->active_self());
    EXPECT_FALSE(game->PlayerCanvas->active_self());
    EXPECT_TRUE(game->VehicleCanvas->active_self());
    EXPECT_FALSE(game->Ambulance->get_component<engine::Rigidbody>()->is_kinematic());
    EXPECT_TRUE(game->Ambulance->get_component<engine::VehicleController>()->controllable);
    engine::Object* hospital = engine::find_with_tag("DropCollider");
    // Asserted rather than expected, because the arrow's target is compared with this object next
    // and a null would make that check meaningless.
    ASSERT_NE(hospital, nullptr);
    EXPECT_EQ(game->Ambulance->get_component<AmbulanceController>()
                  ->Arrow->get_component<AmbulanceArrow>()->target.get(),
              hospital);
    EXPECT_TRUE(game->Level().WaytoDrop->active_self());
    EXPECT_TRUE(game->VehicleMinimap->active_self());
}

// Headings as euler angles read back, in [0, 360).
INSTANTIATE_TEST_SUITE_P(Levels, DoorButtonFunTest,
                         ::testing::Values(std::pair{0, 180.0}, std::pair{2, 270.0},
                                           std::pair{4, 0.0}, std::pair{10, 330.0},
                                           std::pair{11, 99.0}, std::pair{15, 45.0},
                                           std::pair{17, 45.0}, std::pair{18, 322.0}));

}  // namespace
