// A small rescue level for the robot and ambulance tests: real physics on a flat ground, the
// mission controller and the panels with just the objects the triggers touch, the robot and
// the ambulances built from their templates.
#pragma once

#include <string>

#include "content/register.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/minimap.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/storage/scratch_prefs.h"
#include "game/missions/AmbulanceLevels.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/missions/RobotController.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

// Shared fixture for tests that need the mission controller but not its level start. SetUp wires
// controller, panels, input and robot into one world. Derived fixtures call it first and then add
// their vehicle, and tests read the outcome from the objects' active flags and LevelClock.
class RescueRig : public testing_support::WorldTest {
protected:
    // Content is registered and physics installed before any object is built, and Mode is written
    // before the game's components exist. All references are wired between begin_build and
    // end_build.
    void SetUp() override {
        WorldTest::SetUp();
        content::register_content();
        engine::install_physics(world);
        engine::prefs::set_int(PrefKeys::Mode, 1);
        world.begin_build();
        engine::Object* ground = engine::create_object("Ground");
        // A box 1 high centred at -0.5 puts the ground's surface at y = 0.
        ground->transform().set_position({0, -0.5, 0});
        ground->add_component<engine::BoxCollider>()->set_size({400, 1, 400});

        game = engine::create_object("GameManager")->add_component<KR_GameManager>();
        game->set_enabled(false);  // no level start: the test sets the level up
        game->_ambulanceLevels.resize(20);
        const std::vector<LevelTableEntry> shipped = LoadLevelTable(LevelTablePath());
        for (std::size_t i = 0; i < game->_ambulanceLevels.size(); ++i) {
            AmbulanceLevels& level = game->_ambulanceLevels[i];
            level.Steps = shipped.at(i).Steps;
            level.WorkingText = {"step 0", "step 1", "step 2", "step 3", "step 4"};
            // Off the straight line along z and turned by 90 degrees, so a vehicle that merely
            // stopped on its way cannot match this pose.
            level.vehiclePickPoint = point("PickPoint", {5, 0, 40}, 90);
            level.WayToPick = engine::create_object("WayToPick");
            level.Objects = {hidden("HandOverProp")};
        }
        game->PlayerCanvas = engine::create_object("PlayerCanvas");
        // Child order matters: the joystick goes on child 0 and the touch button on child 3.
        for (int i = 0; i < 4; ++i) engine::create_object("Control" + std::to_string(i), game->PlayerCanvas.get());
        stick = game->PlayerCanvas->transform().child(0)->object().add_component<engine::Joystick>();
        button = game->PlayerCanvas->transform().child(3)->object().add_component<engine::TouchButton>();
        game->VlcButton = hidden("VlcButton");
        game->Workingpannel = hidden("Workingpannel");
        game->InstructionText = engine::create_object("InstructionText")->add_component<engine::Text>();
        game->WorkingText = engine::create_object("WorkingText")->add_component<engine::Text>();
        // The vehicle's camera, canvas and minimap start shown and the player's camera and touch
        // pad start hidden, so a handover has to change every one of them.
        game->VehicleCamera = engine::create_object("VehicleCamera");
        game->VehicleCanvas = engine::create_object("VehicleCanvas");
        game->PlayerCamera = hidden("PlayerCamera");
        game->PlayerCamera->add_component<engine::OrbitCamera>();
        game->TouchPad = hidden("TouchPad");
        game->VehicleMinimap = engine::create_object("VehicleMinimap");
        game->VehicleMinimap->add_component<engine::Minimap>();

        ui = engine::create_object("UiHandler")->add_component<KR_Ui_Handler>();
        ui->game = game;
        ui->Loadingpanal = hidden("Loadingpanal");
        ui->Complete_Pannel = hidden("Complete_Pannel");

        // The robot gets its controller reference before end_build, like the other objects.
        robot = engine::instantiate("Player");
        robot->get_component<RobotController>()->game = game;
        game->Player = robot;
        world.end_build();
        // The clock has to be running at the start, because succeeded() takes a stopped clock as
        // half of its proof.
        LevelClock::TimeCount = true;
    }
    // LevelClock is static state and would carry over into the next test.
    void TearDown() override { LevelClock::reset(); }

    engine::Object* hidden(const std::string& name) {
        engine::Object* o = engine::create_object(name);
        o->set_active(false);
        return o;
    }
    // The heading is a turn about the y axis, in degrees.
    engine::Object* point(const std::string& name, const engine::Vec3& at, double heading) {
        engine::Object* o = engine::create_object(name);
        o->transform().set_position(at);
        o->transform().set_euler_angles({0, heading, 0});
        return o;
    }
    engine::Object* spawn(const std::string& templ, const engine::Vec3& at) {
        return engine::instantiate(engine::Template{templ}, at, engine::quat_identity());
    }
    // Game time in frames of the test world's fixed length.
    void run(double seconds) { game_seconds(seconds); }
    // Needs both signs, so a loading panel shown while the clock still runs does not count as
    // success.
    bool succeeded() const { return ui->Loadingpanal->active_self() && !LevelClock::TimeCount; }

    // A member, so it exists before SetUp writes the Mode preference.
    ScratchPrefs scratch;
    // These pointers do not own their objects; SetUp fills them in.
    KR_GameManager* game = nullptr;
    KR_Ui_Handler* ui = nullptr;
    engine::Object* robot = nullptr;
    engine::Joystick* stick = nullptr;
    engine::TouchButton* button = nullptr;
};
