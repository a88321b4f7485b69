// The switch between driving and flying: which bodies, looks, controls and buttons show, the
// pose handed across, and what the minimap and the driving camera follow.
#include "game/flight/VT_FlyingCarController.h"

#include <gtest/gtest.h>

#include "engine/core/watch.h"
#include "engine/fx/minimap.h"
#include "engine/vehicle/vehicle_camera.h"
#include "engine/storage/scratch_prefs.h"
#include "content/register.h"
#include "game/flight/FlightSystem.h"
#include "game/missions/KR_GameManager.h"
#include "support/test_world.h"

namespace {

// Builds a small scene around the switch between driving and flying, calls its handlers directly
// and checks what is shown. Taking off hides the ground body and hands its pose to the flying one;
// landing does the reverse. The minimap and the driving camera, which the switch reaches through
// the game manager, have to follow the body in use. The checks come right after each call with no
// frame between, so the handlers must do their work at once.
class VT_FlyingCarControllerTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::register_content();
        world.begin_build();
        game = engine::create_object("GameManager")->add_component<KR_GameManager>();
        // The manager is here for its fields: the vehicle count, the minimap and the camera. It is
        // disabled before the first frame runs.
        game->set_enabled(false);
        // The count is the index of the flying look to show, starting from 0: with 2, the third of
        // the four looks appears.
        game->VehicleCount = 2;
        game->VehicleMinimap = engine::create_object("VehicleMinimap");
        minimap = game->VehicleMinimap->add_component<engine::Minimap>();
        game->VehicleCamera = engine::create_object("VehicleCamera");
        camera = game->VehicleCamera->add_component<engine::VehicleCamera>();

        fly = engine::create_object("FlyController")->add_component<VT_FlyingCarController>();
        fly->MianGroundAmbulance = engine::create_object("GroundAmbulance");
        // A place away from the origin and a turned heading, so that a pose which is not handed
        // over would show in the checks.
        fly->MianGroundAmbulance->transform().set_position({10, 0.5, 20});
        fly->MianGroundAmbulance->transform().set_euler_angles({0, 45, 0});
        fly->MianFlyingAmbulance = engine::create_object("FlyingBody");
        flight = fly->MianFlyingAmbulance->add_component<FlightSystem>();
        // The scene begins on the road, with the flying body hidden.
        fly->MianFlyingAmbulance->set_active(false);
        for (int n = 0; n < 4; ++n) fly->FlyingAmbulance.emplace_back(engine::create_object("Look" + std::to_string(n)));
        fly->ambulance = {engine::create_object("AmbulanceModel")};
        fly->GroundControls = {engine::create_object("Pedals"), engine::create_object("Steering")};
        fly->FlyControls = {engine::create_object("FlyStick"), engine::create_object("MoveButton")};
        fly->FlyButton = engine::create_object("FlyButton");
        fly->GroundButton = engine::create_object("GroundButton");
        world.end_build();
        // One frame passes before a test calls the controller, so each test begins with a scene
        // that has already run.
        frames(1);
    }
    // True when each object's own active flag equals the wanted one. An empty list also gives
    // true, so the checks mean something only because SetUp puts at least one object in each list.
    static bool all(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
        for (auto& o : objects)
            if (o->active_self() != active) return false;
        return true;
    }

    ScratchPrefs scratch;
    KR_GameManager* game = nullptr;
    engine::Minimap* minimap = nullptr;
    engine::VehicleCamera* camera = nullptr;
    VT_FlyingCarController* fly = nullptr;
    FlightSystem* flight = nullptr;
};

TEST_F(VT_FlyingCarControllerTest, FlyingSwapsBodiesAtTheSamePoseAndShowsTheChosenLook) {
    // The flag can also be read as text under its watch name, and that text has to change together
    // with the field.
    EXPECT_EQ(engine::read_watched("VT_FlyingCarController.isFly"), "false");
    // The old heading of 170 degrees is far from the road's 45. If it were kept, the model would
    // start the flight with the wrong rotation although the body itself was placed correctly.
    flight->mainRot = engine::quat_euler(0, 170, 0);  // left over from an earlier flight
    fly->FlyControlsHandler();

    EXPECT_TRUE(fly->isFly);
    EXPECT_EQ(engine::read_watched("VT_FlyingCarController.isFly"), "true");
    EXPECT_FALSE(fly->MianGroundAmbulance->active_self());
    EXPECT_TRUE(fly->MianFlyingAmbulance->active_self());
    EXPECT_NEAR(engine::distance(fly->MianFlyingAmbulance->transform().position(), {10, 0.5, 20}), 0, 1e-9);
    EXPECT_NEAR(engine::quat_angle(fly->MianFlyingAmbulance->transform().rotation(), engine::quat_euler(0, 45, 0)), 0,
                1e-4);
    EXPECT_NEAR(engine::quat_angle(flight->mainRot, engine::quat_euler(0, 45, 0)), 0, 1e-4)
        << "the flight starts from the road heading";
    for (int n = 0; n < 4; ++n) EXPECT_EQ(fly->FlyingAmbulance[n]->active_self(), n == 2) << "look " << n;
    EXPECT_TRUE(all(fly->ambulance, false));
    EXPECT_TRUE(all(fly->GroundControls, false));
    EXPECT_TRUE(all(fly->FlyControls, true));
    EXPECT_FALSE(fly->FlyButton->active_self());
    EXPECT_TRUE(fly->GroundButton->active_self());
    // Both targets are compared by address: they must be the flying body itself, not just
    // something at the same place.
    EXPECT_EQ(minimap->target.get(), fly->MianFlyingAmbulance.get());
    EXPECT_EQ(camera->target.get(), fly->MianFlyingAmbulance.get());
}

TEST_F(VT_FlyingCarControllerTest, LandingPutsTheGroundAmbulanceWhereTheFlightEnded) {
    fly->FlyControlsHandler();
    // Moving the flying body by hand takes the place of a flight. The ground ambulance must take
    // over this pose unchanged, the height of 12 included.
    fly->MianFlyingAmbulance->transform().set_position({-30, 12, 80});
    fly->MianFlyingAmbulance->transform().set_euler_angles({0, 200, 0});
    fly->GroundControlsHandler();

    EXPECT_FALSE(fly->isFly);
    EXPECT_TRUE(fly->MianGroundAmbulance->active_self());
    EXPECT_FALSE(fly->MianFlyingAmbulance->active_self());
    EXPECT_NEAR(engine::distance(fly->MianGroundAmbulance->transform().position(), {-30, 12, 80}), 0, 1e-9);
    EXPECT_NEAR(engine::quat_angle(fly->MianGroundAmbulance->transform().rotation(), engine::quat_euler(0, 200, 0)),
                0, 1e-4);
    EXPECT_TRUE(all(fly->FlyingAmbulance, false));
    // Landing brings back the ground body but not the objects in this list, which were hidden at
    // take-off.
    EXPECT_TRUE(all(fly->ambulance, false));
    EXPECT_TRUE(all(fly->GroundControls, true));
    EXPECT_TRUE(all(fly->FlyControls, false));
    EXPECT_TRUE(fly->FlyButton->active_self());
    EXPECT_FALSE(fly->GroundButton->active_self());
    EXPECT_EQ(minimap->target.get(), fly->MianGroundAmbulance.get());
    EXPECT_EQ(camera->target.get(), fly->MianGroundAmbulance.get());
}

TEST_F(VT_FlyingCarControllerTest, DisablingHidesTheControls) {
    // Taking off first means the call has a flight to end. A plain landing would show the ground
    // controls, while this one leaves both sets of controls hidden.
    fly->FlyControlsHandler();
    fly->DisableAllFlyControls();
    EXPECT_FALSE(fly->isFly) << "back on the ground first";
    EXPECT_TRUE(fly->MianGroundAmbulance->active_self());
    EXPECT_TRUE(all(fly->GroundControls, false));
    EXPECT_TRUE(all(fly->FlyControls, false));

    // One object of each list is switched on again, since otherwise everything would already be
    // hidden and the next call would have nothing to prove. Look 1 is not the chosen look 2, so
    // hiding only the chosen one would fail.
    fly->FlyingAmbulance[1]->set_active(true);
    fly->ambulance[0]->set_active(true);
    fly->FlyControls[0]->set_active(true);
    fly->GroundControls[0]->set_active(true);
    fly->DisableAllControls();
    EXPECT_TRUE(all(fly->FlyingAmbulance, false));
    EXPECT_TRUE(all(fly->ambulance, false));
    EXPECT_TRUE(all(fly->GroundControls, false));
    EXPECT_TRUE(all(fly->FlyControls, false));
}

}  // namespace
