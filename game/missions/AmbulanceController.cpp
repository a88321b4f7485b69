// The ambulance's doors and triggers, and the parking at the accident.
#include "game/missions/AmbulanceController.h"

#include "engine/anim/animator.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/flight/FlightSystem.h"
#include "game/flight/VT_FlyingCarController.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"

void AmbulanceController::OpenDoors() { SetDoors(true); }

void AmbulanceController::CloseDoors() { SetDoors(false); }

// Only the animator flag is set here; the movement itself is left to each door's animator.
void AmbulanceController::SetDoors(bool open) {
    for (auto& door : doors) door->set_bool("Open", open);
}

// The trigger's tag alone decides the outcome: PickCollider starts the work at the accident,
// DropCollider completes the level, and other tags are ignored.
void AmbulanceController::on_trigger_enter(engine::Collider& other) {
    engine::Object& trigger = other.object();
    if (trigger.compare_tag("PickCollider")) {
        // The flying body lands first, so the ground ambulance is the one that parks.
        if (get_component<FlightSystem>()) VT_FlyingCarController::instance->GroundControlsHandler();
        // Untagged before the hand-over, so a further contact with this trigger no longer matches
        // PickCollider and cannot start the hand-over twice.
        trigger.set_tag("Untagged");
        DoSomething();
        engine::destroy(&trigger);
    } else if (trigger.compare_tag("DropCollider")) {
        KR_Ui_Handler::instance->GameCompleted();
        engine::destroy(&trigger);
    }
}

void AmbulanceController::DoSomething() {
    KR_GameManager& game = *KR_GameManager::instance;
    // Whichever body reached the accident, the level's ground ambulance is parked.
    engine::Object& parked = *game.Ambulance;
    // PlayerPoint and Arrow are taken from the parked ambulance's own component, which need not be
    // the one that hit the trigger.
    auto& controller = parked.require_component<AmbulanceController>();
    const engine::Transform& pick = game.Level().vehiclePickPoint->transform();
    parked.transform().set_position(pick.position());
    parked.transform().set_rotation(pick.rotation());
    // A kinematic body is not moved by forces, so the ambulance stays exactly at the pick point.
    parked.require_component<engine::Rigidbody>().set_kinematic(true);
    parked.require_component<engine::VehicleController>().controllable = false;

    game.VehicleCamera->set_active(false);
    game.VehicleCanvas->set_active(false);

    engine::Object& robot = *game.Player;
    robot.set_active(true);
    const engine::Transform& step_out = controller.PlayerPoint->transform();
    robot.transform().set_position(step_out.position());
    robot.transform().set_rotation(step_out.rotation());
    // Has to follow the robot's placement, because the camera copies the heading the robot has
    // just been given.
    game.PlayerCamera->transform().set_rotation(robot.transform().rotation());
    // An orbit camera holds a horizontal angle of its own, so it is set to the robot's y angle as
    // well. A camera without that component just keeps the rotation copied above.
    if (auto* orbit = game.PlayerCamera->get_component<engine::OrbitCamera>())
        orbit->set_horizontal_angle(robot.transform().euler_angles().y);
    game.PlayerCamera->set_active(true);
    game.TouchPad->set_active(true);
    game.Workingpannel->set_active(true);

    // at() throws if the level has no line for WorkingCount. ReadEntry therefore demands lines up
    // to the highest step the level's script reaches.
    game.InstructionText->text = game.Level().WorkingText.at(game.WorkingCount);

    game.VehicleMinimap->set_active(false);
    game.Level().WayToPick->set_active(false);
    controller.Arrow->set_active(false);
}
