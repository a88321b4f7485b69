// The step operations, each as the level table names it.
#include "game/missions/LevelScripts.h"

#include "engine/core/world.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/TaskButtons.h"

namespace {

using Kind = StepOperation::Kind;

// Resolves the button through the member pointer in its task button entry. The lookup result is
// not tested for null here because ParseStepOperation already throws on a name that FindTaskButton
// does not know.
engine::Object& ButtonOf(KR_GameManager& g, const std::string& name) {
    return *(g.*FindTaskButton(name)->field);
}

// The finished step's marker would hold the robot on its spot; a step that sends the robot
// elsewhere without a new marker removes it.
void ReleaseFinishedMarker(KR_GameManager& g) {
    if (engine::Object* marker = g.newWorkingCollider.get()) engine::destroy(marker);
}

// The hospital trigger, or the keeper's on a hand-over, with the robot on foot sent there.
void WalkToHospital(KR_GameManager& g) {
    // A finished marker left in place would keep matching in RobotController::on_trigger_stay,
    // which puts the robot back on it at every call, so turning the controls on below would not
    // get the robot away.
    ReleaseFinishedMarker(g);
    g.Hospital();
    g.AimRobotArrow("DropCollider");
    g.SetRobotControls(true);
}

// Puts the robot exactly on the level's first working point, position and rotation both. The level
// needs at least one such point, which is why NeedsOfSteps counts one for this operation.
void Snap(KR_GameManager& g) {
    const engine::Transform& spot = g.Level().WorkingPoints.at(0)->transform();
    g.Player->transform().set_position(spot.position());
    g.Player->transform().set_rotation(spot.rotation());
}

// Carries out one operation at once; nothing here waits. Each kind reads just the operands its
// phrase filled in, and list positions go through at(), so a position past the end throws.
void Run(KR_GameManager& g, const StepOperation& op) {
    switch (op.kind) {
        case Kind::MarkerAtWorkingPoint: g.SpawnMarker(*g.Level().WorkingPoints.at(op.index)); break;
        case Kind::MarkerAtDoor: g.SpawnMarker(g.AmbulanceDoorPosition(op.index)); break;
        case Kind::ControlsOff: g.SetRobotControls(false); break;
        case Kind::Button: ButtonOf(g, op.name).set_active(true); break;
        case Kind::HideButton: ButtonOf(g, op.name).set_active(false); break;
        case Kind::Panel: g.ShowWorkingPanel(); break;
        case Kind::Snap: Snap(g); break;
        case Kind::Instrument: g.InstrumentCount = op.index; break;
        case Kind::DropInstrument: g.DropInstrument(); break;
        case Kind::HospitalOnFoot:
            g.Level().WaytoDrop->set_active(true);
            g.Level().WayToPick->set_active(false);
            WalkToHospital(g);
            break;
        case Kind::Camera: g.SetOrbitCamera(op.a, op.b); break;
        case Kind::CameraHeading: g.PlayerCamera->transform().set_euler_angles({0, op.a, 0}); break;
        case Kind::Yaw: g.SetRobotYaw(op.a); break;
        case Kind::MoveRobot: g.Player->transform().translate(op.by, engine::Space::world); break;
        // Changing the counter changes which step the following arrival or advance belongs to.
        // NextOf follows the same arithmetic when the table is checked, so the two have to change
        // together.
        case Kind::SetCounter: g.WorkingCount = op.index; break;
        case Kind::AddToCounter: g.WorkingCount += op.index; break;
        case Kind::ApplicationMarker:
            ReleaseFinishedMarker(g);
            g.SpawnApplicationMarker();
            g.AimRobotArrow("VlcCollider");
            g.SetRobotControls(true);
            break;
        case Kind::HandOverTrigger: WalkToHospital(g); break;
        case Kind::MinimapOnRobot:
            g.SetMinimapTarget(g.Player.get());
            g.VehicleMinimap->set_active(true);
            break;
        // The lookup uses the object's place in the level, not its name. ParseStepOperation fills
        // in the name and leaves the index at 0.
        case Kind::ShowObject: g.Level().Objects.at(op.index)->set_active(true); break;
    }
}

}  // namespace

// Runs the operations in table order within one call, so a later operation sees what the earlier
// ones did: a button shown and then hidden by the same script ends up hidden.
void RunStepOperations(KR_GameManager& g, const std::vector<StepOperation>& script) {
    for (const StepOperation& op : script) Run(g, op);
}
