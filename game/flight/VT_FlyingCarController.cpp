// Driving and flying the ambulance: the two switches and the forward drive while flying.
#include "game/flight/VT_FlyingCarController.h"

#include "engine/fx/minimap.h"
#include "engine/vehicle/vehicle_camera.h"
#include "game/flight/FlightSystem.h"
#include "game/missions/KR_GameManager.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (auto& o : objects) o->set_active(active);
}

// The body taking over appears where the other one was.
void MoveToPose(engine::Object& body, const engine::Object& from) {
    // Only position and rotation are carried over, not velocity.
    body.transform().set_position(from.transform().position());
    body.transform().set_rotation(from.transform().rotation());
}

}  // namespace

// Each enabling resets the flag alone; bodies and controls stay as they are.
void VT_FlyingCarController::on_enable() { isFly = false; }

void VT_FlyingCarController::start() { instance = this; }

void VT_FlyingCarController::on_destroy() {
    if (instance == this) instance = nullptr;
}

void VT_FlyingCarController::FlyControlsHandler() {
    isFly = true;
    SetAll(ambulance, false);
    SetAll(GroundControls, false);
    // All flying models go off first, so that the one chosen below is the only one of the list
    // switched on.
    SetAll(FlyingAmbulance, false);
    SetAll(FlyControls, true);
    FlyButton->set_active(false);
    GroundButton->set_active(true);
    MianGroundAmbulance->set_active(false);
    MianFlyingAmbulance->set_active(true);
    // The ground body is already hidden here, but its transform still holds the pose to take over.
    MoveToPose(*MianFlyingAmbulance, *MianGroundAmbulance);
    // Each flight starts level with the road heading, not at the orientation the last
    // flight ended with.
    if (auto* flight = MianFlyingAmbulance->get_component<FlightSystem>())
        flight->mainRot = MianFlyingAmbulance->transform().rotation();
    // The game manager's VehicleCount picks the model; at() throws std::out_of_range when the list
    // has no such entry.
    FlyingAmbulance.at(KR_GameManager::instance->VehicleCount)->set_active(true);
    Follow(*MianFlyingAmbulance);
}

// The reverse switch: the ground body takes the pose the flying one had, wherever it was in the
// air.
void VT_FlyingCarController::GroundControlsHandler() {
    isFly = false;
    SetAll(FlyingAmbulance, false);
    SetAll(ambulance, false);
    SetAll(GroundControls, true);
    SetAll(FlyControls, false);
    FlyButton->set_active(true);
    GroundButton->set_active(false);
    MianGroundAmbulance->set_active(true);
    MianFlyingAmbulance->set_active(false);
    MoveToPose(*MianGroundAmbulance, *MianFlyingAmbulance);
    Follow(*MianGroundAmbulance);
}

// Only records the button state; update() turns it into speed.
void VT_FlyingCarController::move_forward(bool move) { ismoving = move; }

// Hides the listed models and controls but leaves isFly and the two main bodies untouched, so the
// current mode is kept.
void VT_FlyingCarController::DisableAllControls() {
    SetAll(FlyingAmbulance, false);
    SetAll(ambulance, false);
    SetAll(GroundControls, false);
    SetAll(FlyControls, false);
}

void VT_FlyingCarController::DisableAllFlyControls() {
    // Has to come first: it returns to the ground body but also shows the ground controls, which
    // the next line hides again.
    GroundControlsHandler();
    SetAll(GroundControls, false);
    SetAll(FlyControls, false);
}

void VT_FlyingCarController::update() {
    if (!MianFlyingAmbulance || !MianFlyingAmbulance->active_in_hierarchy()) return;
    // Rewritten every frame while the flying body is shown, so a Speed set elsewhere does not
    // last. Letting go of the button gives 0, and the flight model then eases its added speed
    // down.
    FlightSystem::instance->Speed = ismoving ? flyingspeed : 0;
}

void VT_FlyingCarController::Follow(engine::Object& body) {
    KR_GameManager& game = *KR_GameManager::instance;
    // The minimap is required, whereas the camera below is optional and skipped when absent. Both
    // must change target at each switch, or they would keep following the hidden body.
    game.VehicleMinimap->require_component<engine::Minimap>().target = &body;
    // The driving camera shows whichever body is in use.
    if (game.VehicleCamera)
        if (auto* camera = game.VehicleCamera->get_component<engine::VehicleCamera>()) camera->target = &body;
}
