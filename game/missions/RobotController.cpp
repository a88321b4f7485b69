// The robot's triggers: task markers, the hospital, the cutter it picks up and the
// application marker.
#include "game/missions/RobotController.h"

#include "engine/anim/animator.h"
#include "engine/character/character_controller.h"
#include "engine/core/world.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/physics/collider.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/missions/WorkingCheck.h"
#include "game/stunt/StuntGameManager.h"

namespace {

// The levels whose hospital trigger hands the patient over on foot before the level ends.
bool HandsOverOnFoot(int level) { return level == 15 || level == 17; }

constexpr double kHandOverSeconds = 3.5;
constexpr double kStuntJumpSeconds = 1.8;
constexpr double kIntoCarSeconds = 0.4;
constexpr const char* kCarTags[] = {"DrivingCar", "DrivingCar2", "DrivingCar3"};

}  // namespace

void RobotController::start() { instance = this; }

// Clears the shared pointer only if it still names this robot, so destroying an old robot after a
// new one has started does not wipe out the new one.
void RobotController::on_destroy() {
    if (instance == this) instance = nullptr;
}

void RobotController::CallLevelComplete() { KR_Ui_Handler::instance->GameCompleted(); }

// The mission tags and the stunt tags are tested in two separate chains; other tags are ignored.
void RobotController::on_trigger_enter(engine::Collider& other) {
    engine::Object& body = other.object();
    if (body.compare_tag("WorkingCollider"))
        ArriveAtMarker(body);
    else if (body.compare_tag("DropCollider"))
        ArriveAtHospital(body);
    if (body.compare_tag("start_stunt"))
        JumpIntoCar();
    else if (body.compare_tag("DrivingCar") || body.compare_tag("DrivingCar2") || body.compare_tag("DrivingCar3"))
        EnterCar(body);
}

void RobotController::JumpIntoCar() {
    auto* animator = get_component<engine::Animator>();
    animator->set_layer_weight(0, 1);
    animator->play("StuntJump", 0);
    // The delayed call is scheduled on the stunt manager, not on the robot, and leaves the jump
    // 1.8 s before the change into the car.
    StuntGameManager::instance->invoke(&StuntGameManager::TransformIntoCar, kStuntJumpSeconds);
}

// DrivingCar2 and DrivingCar3 choose their own car, while plain DrivingCar keeps the mainCar
// already set. The choice is made before the delayed TransformIntoCar is scheduled.
void RobotController::EnterCar(engine::Object& trigger) {
    StuntGameManager& stunt = *StuntGameManager::instance;
    if (trigger.compare_tag("DrivingCar2"))
        stunt.mainCar = stunt.drivingCar2;
    else if (trigger.compare_tag("DrivingCar3"))
        stunt.mainCar = stunt.drivingCar3;
    game->fadingPanel->set_active(true);
    stunt.invoke(&StuntGameManager::TransformIntoCar, kIntoCarSeconds);
    // Hides one active object for each car tag it finds; a tag with no object is skipped.
    for (const char* tag : kCarTags)
        if (engine::Object* other = engine::find_with_tag(tag)) other->set_active(false);
}

void RobotController::on_trigger_stay(engine::Collider& other) {
    engine::Object& body = other.object();
    if (body.compare_tag("WorkingCollider")) {
        // Repeated while the robot stays in the marker, which holds it on the spot until the
        // marker is gone. Step scripts therefore remove the marker before they send the robot
        // elsewhere.
        transform().set_position(body.transform().position());
        transform().set_rotation(body.transform().rotation());
    } else if (body.compare_tag("Cutter")) {
        body.transform().set_parent(&transform());
    } else if (body.compare_tag("VlcCollider")) {
        game->VlcButton->set_active(true);
    }
}

// Starts the step's arrival script once per marker. The once flag is set before anything else
// happens, so entering the same marker again does not run the script twice, and a marker without a
// WorkingCheck starts nothing.
void RobotController::ArriveAtMarker(engine::Object& marker) {
    auto* check = marker.get_component<WorkingCheck>();
    if (!check || check->once) return;
    check->once = true;
    if (marker.transform().child_count() > 0) marker.transform().child(0)->object().set_active(false);
    if (auto* character = get_component<engine::CharacterController>(); character && character->is_flying())
        character->toggle_fly();
    // Controls go off before working() runs, because the arrival script may turn them on again, as
    // the hospital and application marker operations do. In the other order the robot would be
    // left unable to move.
    game->SetRobotControls(false);
    DisableMovementJoystick();
    game->working();
}

// Most levels complete at once. Levels 15 and 17 first run the step's arrival script for the
// hand-over and complete 3.5 s later.
void RobotController::ArriveAtHospital(engine::Object& trigger) {
    engine::destroy(&trigger);
    if (!HandsOverOnFoot(game->LevelCount)) {
        CallLevelComplete();
        return;
    }
    DisableMovementJoystick();
    // Children of the player canvas are found by position: child 3 must carry the touch button and
    // child 0 the joystick, so reordering the canvas breaks both lookups.
    game->PlayerCanvas->transform().child(3)->object().require_component<engine::TouchButton>().set_binding_enabled(false);
    // The list is indexed by the level number itself, so levels 15 and 17 need entries at exactly
    // those positions.
    patient.at(game->LevelCount)->set_active(false);
    game->working();
    invoke(&RobotController::CallLevelComplete, kHandOverSeconds);
}

void RobotController::DisableMovementJoystick() {
    game->PlayerCanvas->transform().child(0)->object().require_component<engine::Joystick>().set_binding_enabled(false);
}
