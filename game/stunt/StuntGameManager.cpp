// The stunt level's start, its opening by level class and the robot's turn into the car.
#include "game/stunt/StuntGameManager.h"

#include <string>

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/prefs.h"
#include "engine/vehicle/vehicle_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/scenes/OffParticles.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"
#include "game/stunt/StuntLevels.h"

namespace {

using engine::Object;
using engine::Ref;

void SetAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& o : objects) o->set_active(active);
}

void PlaceAt(Object& o, const Object& at) {
    o.transform().set_position(at.transform().position());
    o.transform().set_rotation(at.transform().rotation());
}

}  // namespace

void StuntGameManager::awake() {
    // The first manager to wake keeps the place; a later one doesn't replace it.
    if (!instance) instance = this;
}

void StuntGameManager::on_destroy() {
    // Only the holder clears the pointer, so destroying a duplicate leaves the real one reachable.
    if (instance == this) instance = nullptr;
}

void StuntGameManager::start() {
    LevelClock::TimeCount = true;
    // All control sets go dark before the opening is chosen, because StartGame may run further
    // down in this same call and show one of them.
    SetAll(otherBts, false);
    SetAll(roboControlles, false);
    SetAll(carControlles, false);
    engine::set_time_scale(1);

    // Out-of-range stored numbers open the first track and the first car rather than
    // reading past the tables.
    currentLevel = StuntLevels::StoredLevel(engine::prefs::get_int(PrefKeys::CurrentLevel3));
    mainCar = cars.at(StuntLevels::StoredCar(engine::prefs::get_int(PrefKeys::CurrentStuntCar)));
    // The default until a checkpoint or TransformIntoCar moves it.
    respawnPosition = carPos.at(currentLevel);

    lvl = engine::load_resource("Level" + std::to_string(currentLevel));

    soundCounter = currentLevel;
    sounds.at(currentLevel)->set_active(true);
    robot->transform().set_local_scale({1, 1, 1});

    // A dive puts off StartGame until Landing calls it at touchdown; the other openings run it
    // right here, so everything it reads must be set above.
    if (StuntLevels::OpeningOf(currentLevel) == StuntLevels::Opening::dive)
        diving->set_active(true);
    else
        StartGame();
    AnalyticsEvents::Send(AnalyticsEvents::Start_StuntModeLevel(currentLevel));
}

// Places everything for the run, then splits by opening: car at once goes straight to
// TransformIntoCar, while the dive and car-choice levels continue with the robot and its controls.
void StuntGameManager::StartGame() {
    landing->set_active(false);
    PlaceAt(*robot, *roboPos.at(0));
    PlaceAt(*mainCar, *carPos.at(currentLevel));
    PlaceAt(*endPoint, *endPointPos.at(currentLevel));

    const StuntLevels::Opening opening = StuntLevels::OpeningOf(currentLevel);
    if (opening == StuntLevels::Opening::carAtOnce) {
        TransformIntoCar();
        return;
    }
    const int selected = StuntLevels::StoredCar(engine::prefs::get_int(PrefKeys::CurrentStuntCar));
    // Empty for dive levels, so there the robot starts without cars to pick from.
    if (const std::optional<StuntLevels::CarChoice> choice = StuntLevels::CarChoiceOf(currentLevel, selected))
        ShowCarChoice(*choice);
    robot->set_active(true);
    OnRoboControlles();
}

// The selected car and the table's two others stand in front of the robot, each with the
// trigger that makes it the car of this run.
void StuntGameManager::ShowCarChoice(const StuntLevels::CarChoice& choice) {
    for (const Ref<Object>& dummy : {dummyCar1, dummyCar2, dummyCar3}) dummy->set_active(false);
    drivingCar2 = cars.at(choice.second.car);
    car2Pos = carPos.at(choice.second.place);
    PlaceAt(*drivingCar2, *car2Pos);
    drivingCar2->set_active(true);
    drivingCar3 = cars.at(choice.third.car);
    car3Pos = carPos.at(choice.third.place);
    PlaceAt(*drivingCar3, *car3Pos);
    drivingCar3->set_active(true);
    blockCollider->set_active(true);
    pickCarText->set_active(true);
    // StartGame has already put this car at its place, so it only needs showing.
    mainCar->set_active(true);
    PlaceTrigger("DrivingCar", *carPos.at(currentLevel));
    PlaceTrigger("DrivingCar2", *car2Pos);
    PlaceTrigger("DrivingCar3", *car3Pos);
}

// Moves and shows each trigger with the tag; if none has it, nothing happens.
void StuntGameManager::PlaceTrigger(const std::string& tag, const engine::Object& at) {
    for (const Ref<Object>& trigger : carTriggers)
        if (trigger->compare_tag(tag)) {
            PlaceAt(*trigger, at);
            trigger->set_active(true);
        }
}

// mainCar must already be the car to drive: the player controller, the respawn place and the
// camera all follow it.
void StuntGameManager::TransformIntoCar() {
    // The level object and its effects component are both optional.
    if (lvl)
        if (auto* effects = lvl->get_component<OffParticles>()) effects->OffThem();
    blockCollider->set_active(false);
    pickCarText->set_active(false);
    engine::VehicleController::set_player(mainCar->get_component<engine::VehicleController>(), true);
    // A car picked from the choice respawns where it stood. The selected car matches neither test
    // and keeps the place set in start.
    if (mainCar == drivingCar2)
        respawnPosition = car2Pos;
    else if (mainCar == drivingCar3)
        respawnPosition = car3Pos;
    robot->set_active(false);
    mainCar->set_active(true);
    OnCarControlles();
}

void StuntGameManager::OnRoboControlles() {
    SetAll(roboControlles, true);
    SetAll(carControlles, false);
    ShowControlles();
}

// Needs at least one entry in carControlles, and mainCar set, since the camera takes its target
// from it.
void StuntGameManager::OnCarControlles() {
    SetAll(carControlles, true);
    SetAll(roboControlles, false);
    ShowControlles();
    auto* camera = carControlles.at(0)->get_component<engine::VehicleCamera>();
    camera->target = mainCar;
    // Comes after the target is set, so the snap works from the new car.
    camera->snap();
}

void StuntGameManager::ShowControlles() { SetAll(otherBts, true); }

// Clears both modes' sets as well as the shared buttons, so it works whether the robot or the car
// is in play.
void StuntGameManager::HideControlles() {
    SetAll(otherBts, false);
    SetAll(roboControlles, false);
    SetAll(carControlles, false);
}

void StuntGameManager::RespawnVehicle() {
    auto* body = mainCar->get_component<engine::Rigidbody>();
    // Kinematic during the move, so physics doesn't act on the car until it stands at the respawn
    // place.
    body->set_kinematic(true);
    PlaceAt(*mainCar, *respawnPosition);
    body->set_kinematic(false);
}

void StuntGameManager::ReverseCamera() {
    auto* car = mainCar->get_component<engine::VehicleController>();
    car->reverse_view = !car->reverse_view;
}

void StuntGameManager::ShuffleSound() {
    sounds.at(soundCounter)->set_active(false);
    // Wraps at the end: with 15 sounds, 14 is followed by 0. The count starts from the level's own
    // sound, which start switched on.
    soundCounter = (soundCounter + 1) % static_cast<int>(sounds.size());
    sounds.at(soundCounter)->set_active(true);
}
