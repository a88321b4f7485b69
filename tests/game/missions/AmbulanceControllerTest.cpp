// The ambulance's triggers with real physics: driving into the accident parks it and hands
// over to the robot, the flying body lands first, the hospital ends the level once.
#include "game/missions/AmbulanceController.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/flight/FlightSystem.h"
#include "game/flight/VT_FlyingCarController.h"
#include "game/missions/AmbulanceControllerRig.h"

namespace {

// Puts a drivable ambulance into the rescue level at the origin. The tests place a trigger 30
// units ahead, move the vehicle with real physics until the trigger destroys itself, and then
// check the state left behind.
class AmbulanceControllerTest : public RescueRig {
protected:
    // The base SetUp comes first because it creates the game and robot used here. The ambulance is
    // spawned slightly above the ground and made both the controller's ambulance and the player's
    // vehicle.
    void SetUp() override {
        RescueRig::SetUp();
        game->LevelCount = 2;
        // Hidden as while driving, so finding the robot active later proves the handover.
        robot->set_active(false);
        ambulance = engine::instantiate(engine::Template{"Ambulance1"}, {0, 0.6, 0}, engine::quat_identity());
        game->Ambulance = ambulance;
        car = ambulance->get_component<engine::VehicleController>();
        engine::VehicleController::set_player(car);
    }
    // Sets the controls once; they stay in force on later frames until something changes them.
    void drive() { car->set_controls({1, 0, 0, false}); }
    AmbulanceController& controller() { return *ambulance->get_component<AmbulanceController>(); }
    // Checks the whole handover against the current level's pick point, so it serves both the
    // driven and the flown arrival.
    void expect_parked() {
        const engine::Transform& pick = game->Level().vehiclePickPoint->transform();
        EXPECT_NEAR(engine::distance(ambulance->transform().position(), pick.position()), 0, 1e-6);
        EXPECT_NEAR(engine::quat_angle(ambulance->transform().rotation(), pick.rotation()), 0, 1e-6);
        EXPECT_TRUE(ambulance->get_component<engine::Rigidbody>()->is_kinematic());
        EXPECT_FALSE(car->controllable);
        EXPECT_FALSE(game->VehicleCamera->active_self());
        EXPECT_FALSE(game->VehicleCanvas->active_self());
        EXPECT_TRUE(robot->active_self());
        // The robot may stand up to 0.5 from PlayerPoint, while the ambulance has to match its
        // pick point to 1e-6.
        EXPECT_NEAR(engine::distance(robot->transform().position(), controller().PlayerPoint->transform().position()),
                    0, 0.5);
        EXPECT_TRUE(game->PlayerCamera->active_self());
        EXPECT_TRUE(game->TouchPad->active_self());
        EXPECT_TRUE(game->Workingpannel->active_self());
        EXPECT_EQ(game->InstructionText->text, "step 0");
        EXPECT_FALSE(game->VehicleMinimap->active_self());
        EXPECT_FALSE(game->Level().WayToPick->active_self());
        EXPECT_FALSE(controller().Arrow->active_self());
    }

    engine::Object* ambulance = nullptr;
    engine::VehicleController* car = nullptr;
};

TEST_F(AmbulanceControllerTest, DrivingIntoTheAccidentParksAndHandsOverToTheRobot) {
    // The Ref turns null once the trigger object is destroyed, which is the signal the loop waits
    // for.
    engine::Ref<engine::Object> accident = spawn("AccidentCollider", {0, 0, 30});
    drive();
    // Allows at most 20 steps of 0.5, ten seconds of game time, and stops early on arrival.
    for (int i = 0; i < 20 && accident; ++i) run(0.5);
    ASSERT_EQ(accident, nullptr) << "the ambulance never reached the accident";
    expect_parked();
    // Parked means held: the throttle still pushes, the car stays.
    run(2);
    expect_parked();
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(AmbulanceControllerTest, TheFlyingBodyLandsBeforeItIsParked) {
    world.begin_build();
    auto* fly = engine::create_object("FlyController")->add_component<VT_FlyingCarController>();
    fly->MianGroundAmbulance = ambulance;
    fly->MianFlyingAmbulance = engine::instantiate("FlyingAmbulance");
    fly->MianFlyingAmbulance->set_active(false);
    fly->FlyButton = engine::create_object("FlyButton");
    fly->GroundButton = hidden("GroundButton");
    // The flying body's four parts are children 0 to 3 of its "Looks" node.
    for (int n = 0; n < 4; ++n)
        fly->FlyingAmbulance.emplace_back(&fly->MianFlyingAmbulance->transform().find("Looks")->child(n)->object());
    fly->flyingspeed = 15;
    world.end_build();
    run(0.1);

    // Flight is switched on before the forward input. The ground ambulance gets no throttle in
    // this test, so only the flying body can reach the trigger.
    fly->FlyControlsHandler();
    fly->move_forward(true);
    engine::Ref<engine::Object> accident = spawn("AccidentCollider", {0, 0, 30});
    for (int i = 0; i < 20 && accident; ++i) run(0.5);
    ASSERT_EQ(accident, nullptr) << "the flying body never reached the accident";
    // Landing is checked first: expect_parked looks at the ground ambulance, which has to be the
    // body shown again.
    EXPECT_FALSE(fly->isFly);
    EXPECT_FALSE(fly->MianFlyingAmbulance->active_self());
    EXPECT_TRUE(ambulance->active_self());
    expect_parked();
}

TEST_F(AmbulanceControllerTest, TheHospitalEndsTheLevelOnce) {
    engine::Ref<engine::Object> hospital = spawn("HospitalCollide", {0, 0, 30});
    drive();
    for (int i = 0; i < 20 && hospital; ++i) run(0.5);
    // A trigger that is gone cannot fire a second time, and succeeded() then confirms the ending.
    ASSERT_EQ(hospital, nullptr) << "the ambulance never reached the hospital";
    EXPECT_TRUE(succeeded());
}

TEST_F(AmbulanceControllerTest, DoorsOpenAndCloseTogether) {
    // An empty door list would let both loops below pass without checking anything.
    ASSERT_EQ(controller().doors.size(), 2u);
    controller().OpenDoors();
    for (auto& door : controller().doors) EXPECT_TRUE(door->get_bool("Open"));
    // Closing follows opening, so a false flag here is a real change and not the starting value.
    controller().CloseDoors();
    for (auto& door : controller().doors) EXPECT_FALSE(door->get_bool("Open"));
}

}  // namespace
