// The mission controller: level start, skip, play start, the step machine, the hold-to-fill
// tasks, the spray sweep, music and siren, and the task actions with their timed sequences.
#include "game/missions/KR_GameManager.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/world.h"
#include "engine/fx/minimap.h"
#include "engine/fx/particle_system.h"
#include "engine/input/joystick.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/bridge.h"
#include "engine/storage/prefs.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/flight/VT_FlyingCarController.h"
#include "game/missions/AmbulanceArrow.h"
#include "game/missions/AmbulanceController.h"
#include "game/missions/LevelScripts.h"
#include "game/missions/RobotController.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"

namespace {

// Both hold-to-fill tasks fill at this rate: ten seconds of holding.
constexpr double FillPerSecond = 0.1;
// Share of the remaining angle closed per second of spraying: a frame of 0.02 s gives 5 * 0.02 =
// 0.1, so a 35 degree gap shrinks by 3.5 degrees in that frame.
constexpr double SweepFollow = 5;

AmbulanceController& AmbulanceOf(const engine::Ref<engine::Object>& ambulance) {
    return ambulance->require_component<AmbulanceController>();
}

// An arrow object without an `AmbulanceArrow` is left alone. The target is passed on as it comes,
// so a tag lookup that finds nothing hands the arrow a null target.
void Aim(const engine::Ref<engine::Object>& arrow, engine::Object* target) {
    if (auto* a = arrow->get_component<AmbulanceArrow>()) a->target = target;
}

void Place(engine::Object& o, const engine::Object& at) {
    o.transform().set_position(at.transform().position());
    o.transform().set_rotation(at.transform().rotation());
}

void PlaySound(engine::Object* holder) {
    if (!holder) return;
    if (auto* source = holder->get_component<engine::AudioSource>()) source->play();
}

engine::ParticleSystem& Particles(const engine::Ref<engine::Object>& o) {
    return o->require_component<engine::ParticleSystem>();
}

// Relies on the child order of the prop: whatever sits first under it is what disappears.
void HideChild0(const engine::Ref<engine::Object>& o) {
    o->transform().child(0)->object().set_active(false);
}

}  // namespace

// Jungle levels are stored from 0 but share one index range with City, so stored Jungle level 3
// becomes 13. Every per-level list here, such as `_ambulanceLevels` and `Audios`, is indexed by
// the result.
int KR_GameManager::StoredLevelIndex() {
    if (engine::prefs::get_int(PrefKeys::Mode) == 2)
        return engine::prefs::get_int(PrefKeys::CurrentLevel2) + 10;
    return engine::prefs::get_int(PrefKeys::CurrentLevel);
}

bool KR_GameManager::IsRobotLevel(int level) {
    // 0x4a is binary 1001010, with bits 1, 3 and 6 set. Level 3 shifts it to 9, whose low bit is
    // 1; level 4 shifts it to 4, whose low bit is 0. The range test comes first because shifting
    // by a negative count is undefined.
    return level >= 0 && level <= 6 && ((0x4a >> level) & 1) != 0;
}

// Yaw in degrees, keyed by the combined level index. Levels 15 and 17 have no case, so they fall
// to the default and the ambulance stays turned as it was parked.
std::optional<double> KR_GameManager::DriveHeading(int level) {
    switch (level) {
        case 0: case 5: case 7: return 180;
        case 1: case 2: case 6: case 8: case 9: return -90;
        case 3: case 4: return 0;
        case 10: return -30;
        case 11: return 99;
        case 12: return 80;
        case 13: return 112;
        case 14: return 120;
        case 16: return 90;
        case 18: return -38;
        case 19: return 68;
        default: return std::nullopt;
    }
}

// Wraps by the mode's upper bound: in Jungle 19 goes to 10, in City 9 goes to 0. `current` must
// already lie in the mode's own range.
int KR_GameManager::NextSoundIndex(int current, bool jungle) {
    const int next = current + 1;
    if (jungle) return next > 19 ? 10 : next;
    return next > 9 ? 0 : next;
}

// Through the robot object rather than the robot's own instance, which is set only once the
// robot first runs: play start spawns the first marker in the frame it shows the robot.
RobotController& KR_GameManager::Robot() const { return Player->require_component<RobotController>(); }

void KR_GameManager::awake() { instance = this; }

// Clears the shared pointer only if it still names this object, so a controller destroyed late
// can't wipe out one that has already taken its place.
void KR_GameManager::on_destroy() {
    if (instance == this) instance = nullptr;
}

// Prepares the level and starts its cut scene, but not play. `LevelCount` has to be set first,
// because `Level()`, the music and the analytics event all depend on it.
void KR_GameManager::start() {
    engine::load_resource("CityTheme");
    engine::load_resource("VillageTheme");
    engine::set_screen_never_sleeps(true);
    LevelCount = StoredLevelIndex();
    if (LevelCount >= 10)
        AnalyticsEvents::Send(AnalyticsEvents::Start_JungleModeLevel(LevelCount - 10));
    else
        AnalyticsEvents::Send(AnalyticsEvents::Start_CityModeLevel(LevelCount));
    // The cut scene runs at double speed, except in level 7. Both `skip` and `GamePlay` put the
    // scale back to 1, so any new way out of the cut scene must do the same.
    engine::set_time_scale(LevelCount == 7 ? 1 : 2);
    VehicleCount = engine::prefs::get_int(PrefKeys::CurrentVehicle);
    Level().CutScene->set_active(true);
    // Level 0 stays without music during its cut scene; `GamePlay` switches its track on.
    if (LevelCount != 0) Audios.at(LevelCount)->set_active(true);
    // Keeps the counter on the track that belongs to this level, since `ShuffleSound` switches off
    // whatever the counter points at before moving on.
    soundCounter = LevelCount;
    PlayerCamera->require_component<engine::OrbitCamera>().target = Player;
    InstructionText->text = Level().levelInstruction;
}

// Ends the cut scene but doesn't begin play: it leaves the instruction panel up over the right
// camera, and `GamePlay` later hides that panel and brings in the robot or vehicle.
void KR_GameManager::skip() {
    engine::set_time_scale(1);
    if (IsRobotLevel(LevelCount))
        PlayerCamera->set_active(true);
    else
        VehicleCamera->set_active(true);
    InstructionText->text = Level().levelInstruction;
    InstructionPannel->set_active(true);
    Level().CutScene->set_active(false);
    skipbutton->set_active(false);
    Level().CallButton->set_active(false);
    // Drops routines still waiting on this component, so nothing left from the cut scene fires
    // after it has been cut short.
    stop_all_routines();
}

// Starts play in one of two ways. Robot levels place the existing robot and begin at step 1; the
// others spawn the chosen vehicle and the accident trigger and stay at step 0. The shared part
// after the branch then shows the level's objects and closes the cut scene.
void KR_GameManager::GamePlay() {
    engine::set_time_scale(1);
    VehicleMinimap->set_active(true);
    LevelClock::TimeCount = true;
    AmbulanceLevels& level = Level();
    if (IsRobotLevel(LevelCount)) {
        PlayerCamera->set_active(true);
        PlayerCanvas->set_active(true);
        TouchPad->set_active(true);
        // Placed while still hidden, so the robot first appears at its start point and not where
        // the scene left it.
        Place(*Player, *level.VehiclePoint);
        Player->set_active(true);
        SpawnMarker(*level.WorkingPoints.at(0));
        // The marker for the first point is already out, so the count moves to 1 before the task
        // text is read below. Ambulance levels read entry 0 instead.
        WorkingCount = 1;
        if (LevelCount == 6) SetOrbitCamera(0, -15);
        if (LevelCount == 3) SetOrbitCamera(0, -10);
        if (LevelCount == 1) SetOrbitCamera(90, -16);
    } else {
        VehicleCamera->set_active(true);
        VehicleCanvas->set_active(true);
        const engine::Transform& spawn = level.VehiclePoint->transform();
        engine::instantiate(Vehicles.at(VehicleCount), spawn.position(), spawn.rotation());
        const engine::Transform& accident = level.PatientPoint->transform();
        engine::instantiate(AccidentCollider, accident.position(), accident.rotation());
        // Looked up by tag after the spawn. The later task actions reach doors, stretcher and
        // lights through this reference, so it must be set before any of them runs.
        Ambulance = engine::find_with_tag("Vehicle");
        flyController->MianGroundAmbulance = Ambulance;
        // Registers the vehicle as the player's only when it has a ground controller; one without
        // it is still used as the ambulance.
        if (auto* car = Ambulance->get_component<engine::VehicleController>())
            engine::VehicleController::set_player(car);
        // Must follow the spawn of the accident trigger, or the arrow lookup would run before that
        // object exists.
        Aim(AmbulanceOf(Ambulance).Arrow, engine::find_with_tag("PickCollider"));
    }
    WorkingText->text = level.WorkingText.at(WorkingCount);
    InstructionPannel->set_active(false);
    level.CallButton->set_active(false);
    level.GamePlayObject->set_active(true);
    level.WayToPick->set_active(true);
    if (LevelCount == 0) {
        instrumentBt->sprite = instrumentImg;
        Audios.at(0)->set_active(true);
    }
    skipbutton->set_active(false);
    level.CutScene->set_active(false);
    stop_all_routines();
}

// Moves on to the next task and runs that step's `advance` operations; `working` later runs the
// same step's `arrival` operations without changing the count. A step may have no entry in
// `Steps`, but `WorkingText` needs one for each count reached, since `at` throws past the end.
void KR_GameManager::NextWorking() {
    WorkingCount += 1;
    newWorkingCollider = engine::find_with_tag("WorkingCollider");
    WorkingText->text = Level().WorkingText.at(WorkingCount);
    if (auto step = Level().Steps.find(WorkingCount); step != Level().Steps.end())
        RunStepOperations(*this, step->second.advance);
    // The joystick is expected to be the first child of the robot's canvas, so reordering that
    // canvas breaks this call.
    PlayerCanvas->transform().child(0)->object().require_component<engine::Joystick>()
        .set_binding_enabled(true);
}

// Shows the current task in the instruction text and runs its `arrival` operations. The count
// stays put, so calling it twice runs the same operations twice.
void KR_GameManager::working() {
    InstructionText->text = Level().WorkingText.at(WorkingCount);
    newWorkingCollider = engine::find_with_tag("WorkingCollider");
    if (auto step = Level().Steps.find(WorkingCount); step != Level().Steps.end())
        RunStepOperations(*this, step->second.arrival);
}

void KR_GameManager::update() {
    const double dt = engine::time().delta_time;
    if (PumpHeart) {
        // Scaled by frame time, so the hold lasts ten seconds at any frame rate: a 0.02 s frame
        // adds 0.002, which takes 500 frames to fill.
        ParkingImage->set_fill_amount(ParkingImage->fill_amount() + FillPerSecond * dt);
        // The fill is clamped, so the completion test can compare with 1.
        if (ParkingImage->fill_amount() == 1) {
            PumpHeartButton->set_active(false);
            SetRobotControls(false);
            ShowWorkingPanel();
            PumpHeart = false;
            // Emptied for the next hold, as the pump and the spray share this one image.
            ParkingImage->set_fill_amount(0);
        }
    }
    // Everything below belongs to the spray. Returning here also keeps the sweep from overwriting
    // the robot's rotation while the player steers it.
    if (!SprayingFire) return;
    ParkingImage->set_fill_amount(ParkingImage->fill_amount() + FillPerSecond * dt);
    SetSprayEffect(true);
    if (ParkingImage->fill_amount() == 1) {
        // `FireCount` is the index of the fire being fought: the first completed spray hides
        // `Objects[0]`, the second `Objects[1]`. It is raised only at the end of this block, once
        // that index has been used.
        Level().Objects.at(FireCount)->set_active(false);
        SprayingButton->set_active(false);
        SetRobotControls(false);
        ShowWorkingPanel();
        SprayingFire = false;
        ParkingImage->set_fill_amount(0);
        ParkingImage->object().set_active(false);
        SetRobotAnimator("Spraying", false);
        // Undoes the switch-on made earlier in this same frame; placed before it, the jet would
        // stay visible after the fire is out.
        SetSprayEffect(false);
        FireCount += 1;
    }
    // Eases towards `targetAngle`, which `Sweeping` keeps moving. This also runs in the frame that
    // completes the spray, one last time.
    const double t = SweepFollow * dt;
    for (int i = 0; i < 3; ++i)
        currentAngle[i] = engine::lerp_angle(currentAngle[i], targetAngle[i], t);
    Player->transform().set_euler_angles(currentAngle);
}

// Switches the old track off before the new one on, so two never play together through this call.
// The next index comes from the stored mode, which keeps City and Jungle tracks apart.
void KR_GameManager::ShuffleSound() {
    Audios.at(soundCounter)->set_active(false);
    soundCounter = NextSoundIndex(soundCounter, engine::prefs::get_int(PrefKeys::Mode) == 2);
    Audios.at(soundCounter)->set_active(true);
}

void KR_GameManager::AmbulanceSound() {
    if (ambulanceSoundClip->is_playing()) {
        ambulanceSoundClip->stop();
        ambulanceBt->sprite = soundOff;
    } else {
        ambulanceSoundClip->play();
        ambulanceBt->sprite = soundOn;
    }
    // The lights flip from their own state and not from the siren's, so the two match only if they
    // start out alike.
    const engine::Ref<engine::Object>& lights = AmbulanceOf(Ambulance).lights;
    lights->set_active(!lights->active_self());
}

void KR_GameManager::Hospital() {
    const engine::Transform& at = Level().HospitalPoint->transform();
    engine::instantiate(HospitalCollide, at.position(), at.rotation());
}

// ---- Helpers shared with the step scripts ----

void KR_GameManager::SetRobotControls(bool on) { PlayerCanvas->set_active(on); }

void KR_GameManager::ShowWorkingPanel() { Workingpannel->set_active(true); }

void KR_GameManager::HideAllInstruments() {
    for (auto& instrument : Robot().Instruments) instrument->set_active(false);
}

void KR_GameManager::SpawnMarker(const engine::Object& point) {
    const engine::Transform& at = point.transform();
    engine::instantiate(WorkingCollider, at.position(), at.rotation());
    // The lookup needs the marker to exist already, so it follows the spawn. It goes by tag, so an
    // older marker still in the scene could be the one found.
    AimRobotArrow("WorkingCollider");
    // Gives back the controls that the task actions take away, so the robot can walk to the new
    // marker.
    SetRobotControls(true);
}

void KR_GameManager::AimRobotArrow(std::string_view tag) {
    Aim(Robot().Arrow, engine::find_with_tag(tag));
}

void KR_GameManager::SetOrbitCamera(double horizontal, double vertical) {
    PlayerCamera->require_component<engine::OrbitCamera>().set_angles(horizontal, vertical);
}

void KR_GameManager::SetRobotYaw(double yaw) {
    // Sets the whole local rotation, so any pitch or roll the robot had is reset to zero as well.
    Player->transform().set_local_euler_angles({0, yaw, 0});
}

void KR_GameManager::SetRobotAnimator(const std::string& parameter, bool value) {
    Player->get_component_in_children<engine::Animator>(true)->set_bool(parameter, value);
}

void KR_GameManager::SetRobotAnimator(const std::string& parameter, int value) {
    Player->get_component_in_children<engine::Animator>(true)->set_integer(parameter, value);
}

void KR_GameManager::SetMinimapTarget(engine::Object* target) {
    VehicleMinimap->require_component<engine::Minimap>().target = target;
}

const engine::Object& KR_GameManager::AmbulanceDoorPosition(int index) const {
    return *AmbulanceOf(Ambulance).DoorPosition.at(index);
}

// Detaches the object first, since it would otherwise keep moving with the robot. The body is
// added only if missing, so dropping the same instrument again doesn't add a second one. The
// collider is switched on so that it can land on something.
void KR_GameManager::DropInstrument() {
    engine::Object& held = *HeldInstrument();
    held.transform().set_parent(nullptr);
    if (!held.get_component<engine::Rigidbody>()) held.add_component<engine::Rigidbody>();
    if (auto* box = held.get_component<engine::BoxCollider>()) box->set_enabled(true);
}

void KR_GameManager::SpawnApplicationMarker() {
    const engine::Transform& at = Level().PatientVlc.at(0)->transform();
    engine::instantiate(VlcCollider, at.position(), at.rotation());
}

// `InstrumentCount` picks both the robot's instrument here and the ambulance's copy in
// `PickBoxwaiting`, so those two lists must keep the same order.
engine::Object* KR_GameManager::HeldInstrument() const {
    return Robot().Instruments.at(InstrumentCount).get();
}

// Indexed by level, not by instrument: the robot needs one patient entry for each level in which
// it carries somebody.
engine::Object* KR_GameManager::RobotCarriedPatient() const {
    return Robot().patient.at(LevelCount).get();
}

// Acts on the first child of the instrument in hand, so `InstrumentCount` must point at the
// sprayer before a spray starts.
void KR_GameManager::SetSprayEffect(bool on) {
    HeldInstrument()->transform().child(0)->object().set_active(on);
}

// ---- Task actions ----

void KR_GameManager::PullButtonFun() {
    SetRobotAnimator("Pull", true);
    PlaySound(engine::find_object("OpenLockSound"));
    start_routine(Pullwaiting());
}

// The controls stay up for the first second and go for the next two; the panel appears three
// seconds after the press, once the pull animation flag is cleared.
engine::Routine KR_GameManager::Pullwaiting() {
    co_await engine::seconds(1);
    SetRobotControls(false);
    co_await engine::seconds(2);
    SetRobotAnimator("Pull", false);
    ShowWorkingPanel();
}

void KR_GameManager::GrabButtonFun() {
    AmbulanceOf(Ambulance).OpenDoors();
    SetRobotControls(false);
    start_routine(Grabwaiting());
}

engine::Routine KR_GameManager::Grabwaiting() {
    co_await engine::seconds(1);
    ShowWorkingPanel();
}

void KR_GameManager::PickButtonFun() {
    SetRobotControls(false);
    SetRobotAnimator("PickBox", true);
    PickInstrument->set_active(false);
    start_routine(PickBoxwaiting());
}

// The swap waits two seconds for the pick-up animation. All instruments are hidden before the
// chosen one is shown, so just one is in hand, and the ambulance's copy vanishes in the same step,
// as if it had been taken.
engine::Routine KR_GameManager::PickBoxwaiting() {
    co_await engine::seconds(2);
    HideAllInstruments();
    HeldInstrument()->set_active(true);
    AmbulanceOf(Ambulance).AmbulanceObjects.at(InstrumentCount)->set_active(false);
    SetRobotAnimator("PickBox", false);
    ShowWorkingPanel();
}

void KR_GameManager::Cutting() {
    SetRobotControls(false);
    CuttingButton->set_active(false);
    SetRobotAnimator("Pull", true);
    PlaySound(engine::find_object("OpenLockSound"));
    start_routine(Cuttingwaiting());
}

// Uses fixed places in the level's `Objects`: 0 carries the animator for the door, and three
// seconds after it opens, 2 is swapped for 3. A level with a cutting task needs all four entries.
engine::Routine KR_GameManager::Cuttingwaiting() {
    co_await engine::seconds(1);
    Level().Objects.at(0)->require_component<engine::Animator>().set_bool("OpenDoor", true);
    co_await engine::seconds(3);
    Level().Objects.at(2)->set_active(false);
    Level().Objects.at(3)->set_active(true);
    SetRobotAnimator("Pull", false);
    // In level 0 the robot keeps the cutter it is holding.
    if (LevelCount != 0) HideAllInstruments();
    ShowWorkingPanel();
}

void KR_GameManager::PickPatientFun() {
    SetRobotControls(false);
    pickpatient->set_active(false);
    SetRobotAnimator("PickPatient", true);
    HideAllInstruments();
    fadingPanel->set_active(true);
    start_routine(PickPatientwaiting());
}

// The patient on the ground is swapped for the carried one at 0.4 s, while the overlay still
// covers part of the view: with its one-second fade, about 0.6 of the cover is left.
engine::Routine KR_GameManager::PickPatientwaiting() {
    co_await engine::seconds(0.4);
    Level().Patient->set_active(false);
    RobotCarriedPatient()->set_active(true);
    co_await engine::seconds(1);
    SetRobotAnimator("PickPatient", false);
    ShowWorkingPanel();
}

void KR_GameManager::Straitcher() {
    StraitcherButton->set_active(false);
    SetRobotControls(false);
    AmbulanceOf(Ambulance).Straitcher->require_component<engine::Animator>().set_bool("Straticher",
                                                                                 true);
    start_routine(Straitcherwaiting(3));
}

// Unlike `Straitcher`, this opens the doors itself before the stretcher comes out. Both then share
// `Straitcherwaiting`, which closes the doors.
void KR_GameManager::DoorOpenFun() {
    DoorOpenButton->set_active(false);
    AmbulanceController& ambulance = AmbulanceOf(Ambulance);
    ambulance.OpenDoors();
    ambulance.Straitcher->require_component<engine::Animator>().set_bool("Straticher", true);
    SetRobotControls(false);
    start_routine(Straitcherwaiting(2));
}

// Five seconds for the stretcher to come out, then the patient moves from robot to ambulance under
// the overlay, and four seconds later the doors close. With `lastWait` 3 the panel comes after 12
// seconds, with 2 after 11.
engine::Routine KR_GameManager::Straitcherwaiting(double lastWait) {
    co_await engine::seconds(5);
    fadingPanel->set_active(true);
    AmbulanceOf(Ambulance).Patients.at(LevelCount)->set_active(true);
    RobotCarriedPatient()->set_active(false);
    AmbulanceOf(Ambulance).Straitcher->require_component<engine::Animator>().set_bool("Straticher",
                                                                                 false);
    co_await engine::seconds(4);
    AmbulanceOf(Ambulance).CloseDoors();
    co_await engine::seconds(lastWait);
    ShowWorkingPanel();
}

// Hands play from the robot back to the ambulance: robot view off, vehicle view on, the parked
// vehicle freed to move, and the arrow and minimap turned to the drive to the hospital.
void KR_GameManager::DoorButtonFun() {
    SetRobotControls(false);
    PlayerCamera->set_active(false);
    TouchPad->set_active(false);
    Player->set_active(false);
    VehicleCamera->set_active(true);
    VehicleCanvas->set_active(true);
    // Removes the last task marker, if one is left, so that tag lookups can't find it later.
    if (engine::Object* marker = engine::find_with_tag("WorkingCollider")) engine::destroy(marker);
    Ambulance->require_component<engine::Rigidbody>().set_kinematic(false);
    Ambulance->require_component<engine::VehicleController>().controllable = true;
    // Spawned before the arrow is aimed below, so the `DropCollider` lookup can find it.
    Hospital();
    AmbulanceController& ambulance = AmbulanceOf(Ambulance);
    ambulance.Arrow->set_active(true);
    Aim(ambulance.Arrow, engine::find_with_tag("DropCollider"));
    Level().WaytoDrop->set_active(true);
    VehicleMinimap->set_active(true);
    SetMinimapTarget(Ambulance.get());
    if (std::optional<double> heading = DriveHeading(LevelCount))
        Ambulance->transform().set_rotation(engine::quat_euler(0, *heading, 0));
}

// `CheckUp` is a number shared by several actions: 1 kneels here, 2 pumps, 3 follows a released
// pump and 0 is set by `StandUpFun`. The panel follows after five seconds.
void KR_GameManager::StandtositFun() {
    SetRobotControls(false);
    StandtoSitButton->set_active(false);
    SetRobotAnimator("CheckUp", 1);
    start_routine(StandtoSitwaiting());
}

engine::Routine KR_GameManager::StandtoSitwaiting() {
    co_await engine::seconds(5);
    ShowWorkingPanel();
}

// Only starts the hold; `update` fills the image and ends the task.
void KR_GameManager::PumpHeartFun() {
    PumpHeart = true;
    // A spray completed earlier in the level hid the fill image; the pump needs it seen too.
    ParkingImage->object().set_active(true);
    SetRobotAnimator("CheckUp", 2);
}

// Letting go early throws the progress away: a pump released after nine seconds starts again from
// zero.
void KR_GameManager::PumheartFalse() {
    PumpHeart = false;
    SetRobotAnimator("CheckUp", 3);
    ParkingImage->set_fill_amount(0);
}

// Swaps the lying patient for the carried one at once, as the overlay has only just been shown,
// where `PickPatientFun` waits 0.4 s.
void KR_GameManager::StandUpFun() {
    HideAllInstruments();
    fadingPanel->set_active(true);
    SetRobotControls(false);
    SetRobotAnimator("CheckUp", 0);
    StandUpButton->set_active(false);
    RobotCarriedPatient()->set_active(true);
    Level().Patient->set_active(false);
    // The lift is two steps at once: the next advance lands two numbers further.
    WorkingCount += 1;
    start_routine(StandUpwaiting());
}

engine::Routine KR_GameManager::StandUpwaiting() {
    co_await engine::seconds(3);
    ShowWorkingPanel();
}

void KR_GameManager::ActiveSprayingFun() {
    SprayingButton->set_active(true);
    ActiveSprayButton->set_active(false);
}

void KR_GameManager::SprayingFun() {
    SetRobotAnimator("Spraying", true);
    SprayingFire = true;
    ParkingImage->object().set_active(true);
    // Starts from the robot's real rotation. With an older value here, the first `update` would
    // snap the robot towards the previous spray's heading.
    currentAngle = Player->transform().euler_angles();
    targetAngle = currentAngle + engine::Vec3(0, 4, 0);
    start_routine(Sweeping());
    // In level 2 just the second fire qualifies: `FireCount` is 1 after the first one is out, and
    // that is also the index `FireOut` works on there.
    if (LevelCount == 5 || LevelCount == 9 || (LevelCount == 2 && FireCount == 1))
        start_routine(FireOut());
}

// An early release empties the fill but leaves `FireCount` alone, so the next press works on the
// same fire from zero.
void KR_GameManager::SprayingFalse() {
    SprayingFire = false;
    SetRobotAnimator("Spraying", false);
    ParkingImage->set_fill_amount(0);
    SetSprayEffect(false);
}

// Sets a new target every 0.6 s, six in all, the last at 3.6 s. Each is measured from where the
// robot points at that moment and not from the previous target, so the swings go back and forth
// around the starting heading.
engine::Routine KR_GameManager::Sweeping() {
    co_await engine::seconds(0.6);
    constexpr std::array<double, 6> swings{-35, 35, -35, 35, -35, 35};
    for (size_t i = 0; i < swings.size(); ++i) {
        if (i > 0) co_await engine::seconds(0.6);
        targetAngle = Player->transform().euler_angles() + engine::Vec3(0, swings[i], 0);
    }
}

// Thins the fire in two stages, at 2.5 s and 3.7 s, by cutting its particle count and lifetime.
// The object itself is hidden later, when `update` completes the ten-second fill.
engine::Routine KR_GameManager::FireOut() {
    // This reference is held across the waits, so the list of level records mustn't be resized
    // while the routine runs.
    const auto& objects = Level().Objects;
    co_await engine::seconds(2.5);
    if (LevelCount == 9) {
        HideChild0(objects.at(0));
        Particles(objects.at(0)).set_max_particles(100);
    } else if (LevelCount == 5) {
        Particles(objects.at(0)).start_lifetime = 1.4;
        Particles(objects.at(0)).set_max_particles(1);
    } else if (LevelCount == 2) {
        HideChild0(objects.at(1));
        Particles(objects.at(1)).set_max_particles(50);
    }
    co_await engine::seconds(1.2);
    if (LevelCount == 9) {
        Particles(objects.at(0)).start_lifetime = 1;
        Particles(objects.at(0)).set_max_particles(1);
    } else if (LevelCount == 2) {
        Particles(objects.at(1)).start_lifetime = 1;
        Particles(objects.at(1)).set_max_particles(1);
    } else if (LevelCount == 5) {
        Particles(objects.at(0)).start_lifetime = 0.3;
    }
}

// Each press puts one copy on the current point. With three points, the first two presses move the
// marker on to points 1 and 2; the third raises `VlcCount` to 3, so the marker is destroyed and
// the task ends.
void KR_GameManager::VlcPlayerFun() {
    VlcButton->set_active(false);
    AmbulanceLevels& level = Level();
    // Props are built from the template of their name, so a copy is a fresh instance of it.
    const engine::Transform& point = level.PatientVlc.at(VlcCount)->transform();
    engine::instantiate(engine::Template{level.Objects.at(1)->name()}, point.position(),
                        point.rotation());
    VlcCount += 1;
    engine::Object* marker = engine::find_with_tag("VlcCollider");
    if (VlcCount < static_cast<int>(level.PatientVlc.size())) {
        Place(*marker, *level.PatientVlc.at(VlcCount));
    } else {
        engine::destroy(marker);
        HeldInstrument()->set_active(false);
        SetRobotControls(false);
        ShowWorkingPanel();
    }
}
