// The mission controller: runs one City or Jungle rescue level of the gameplay scene. It picks
// the level's record, plays the opening cut scene, starts play with the robot on foot or an
// ambulance, steps the level through its tasks (the step scripts live in LevelScripts), and
// owns the task actions behind the task buttons, the hold-to-fill tasks, music and siren.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/prefab.h"
#include "engine/ui/ui.h"
#include "game/missions/AmbulanceLevels.h"

namespace engine {
class AudioSource;
}
class RobotController;
class VT_FlyingCarController;

class KR_GameManager : public engine::Component {
public:
    static inline engine::Instance<KR_GameManager> instance;

    // Vehicles and robot.
    engine::Ref<VT_FlyingCarController> flyController;
    engine::Ref<engine::Object> Ambulance;
    std::vector<engine::Template> Vehicles;
    engine::Ref<engine::Object> Player;

    // Templates spawned at run time.
    engine::Template AccidentCollider;
    engine::Template HospitalCollide;
    engine::Template WorkingCollider;
    engine::Template VlcCollider;

    // Views and controls.
    engine::Ref<engine::Object> VehicleCanvas;
    engine::Ref<engine::Object> VehicleCamera;
    engine::Ref<engine::Object> VehicleMinimap;
    engine::Ref<engine::Object> PlayerCanvas;
    engine::Ref<engine::Object> PlayerCamera;
    engine::Ref<engine::Object> TouchPad;

    // Panels and texts.
    engine::Ref<engine::Object> InstructionPannel;
    engine::Ref<engine::Object> Workingpannel;
    engine::Ref<engine::Text> InstructionText;
    engine::Ref<engine::Text> WorkingText;
    engine::Ref<engine::Object> fadingPanel;
    engine::Ref<engine::Image> ParkingImage;
    engine::Ref<engine::Object> skipbutton;

    // Task buttons.
    engine::Ref<engine::Object> Pullbutton, OpenVanDoor, PickInstrument, CuttingButton,
        pickpatient, StraitcherButton, DoorButton, StandtoSitButton, PumpHeartButton,
        StandUpButton, DoorOpenButton, ActiveSprayButton, SprayingButton, VlcButton;

    // Sound.
    std::vector<engine::Ref<engine::Object>> Audios;
    engine::Ref<engine::AudioSource> ambulanceSoundClip;
    engine::Ref<engine::Image> ambulanceBt;
    std::string soundOn, soundOff;
    engine::Ref<engine::Image> instrumentBt;
    std::string instrumentImg;

    std::vector<AmbulanceLevels> _ambulanceLevels;

    // State.
    int LevelCount = 0;
    int VehicleCount = 0;
    unsigned int WorkingCount = 0;
    int VlcCount = 0;
    int InstrumentCount = 0;
    int soundCounter = 0;
    engine::Vec3 currentAngle{0};
    engine::Vec3 targetAngle{0};
    engine::Ref<engine::Object> newWorkingCollider;
    bool PumpHeart = false;
    bool SprayingFire = false;
    int FireCount = 0;

    // The level index the stored mode and level select: City 0 to 9, Jungle 10 to 19.
    static int StoredLevelIndex();
    // Levels 1, 3 and 6 start on foot beside the patient.
    static bool IsRobotLevel(int level);
    // The world heading `DoorButtonFun` gives the ambulance; none where the level keeps it.
    static std::optional<double> DriveHeading(int level);
    // The music object after `current` in the mode's ten tracks, wrapping within the mode.
    static int NextSoundIndex(int current, bool jungle);

    AmbulanceLevels& Level() { return _ambulanceLevels.at(LevelCount); }

    // Scene controls.
    void skip();
    void GamePlay();
    void ShuffleSound();
    void AmbulanceSound();
    void Hospital();
    // The step machine.
    void working();
    void NextWorking();

    // Task actions.
    void PullButtonFun();
    void GrabButtonFun();
    void PickButtonFun();
    void Cutting();
    void PickPatientFun();
    void Straitcher();
    void DoorButtonFun();
    void StandtositFun();
    void PumpHeartFun();
    void PumheartFalse();
    void StandUpFun();
    void DoorOpenFun();
    void ActiveSprayingFun();
    void SprayingFun();
    void SprayingFalse();
    void VlcPlayerFun();

    RobotController& Robot() const;
    // Helpers the step scripts and the robot and ambulance triggers share.
    void SetRobotControls(bool on);
    void ShowWorkingPanel();
    void HideAllInstruments();
    // Spawns the task marker at `point` and aims the robot's arrow at it.
    void SpawnMarker(const engine::Object& point);
    void AimRobotArrow(std::string_view tag);
    void SetOrbitCamera(double horizontal, double vertical);
    void SetRobotYaw(double yaw);
    void SetRobotAnimator(const std::string& parameter, bool value);
    void SetRobotAnimator(const std::string& parameter, int value);
    void SetMinimapTarget(engine::Object* target);
    // A task spot around the parked ambulance: 0 equipment, 1 loading, 2 the driver's door.
    const engine::Object& AmbulanceDoorPosition(int index) const;
    // The held instrument falls where the robot stands.
    void DropInstrument();
    // The application marker on the first point of the record's `PatientVlc`.
    void SpawnApplicationMarker();

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    engine::Routine Pullwaiting();
    engine::Routine Grabwaiting();
    engine::Routine PickBoxwaiting();
    engine::Routine Cuttingwaiting();
    engine::Routine PickPatientwaiting();
    engine::Routine Straitcherwaiting(double lastWait);
    engine::Routine StandtoSitwaiting();
    engine::Routine StandUpwaiting();
    engine::Routine Sweeping();
    engine::Routine FireOut();

    engine::Object* HeldInstrument() const;
    engine::Object* RobotCarriedPatient() const;
    void SetSprayEffect(bool on);
    void StepFill();
};
