// The step scripts of all 20 rescue levels, as a table keyed by (level, step).
#include "game/missions/LevelScripts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/world.h"
#include "game/missions/KR_GameManager.h"

namespace {

using Script = std::function<void(KR_GameManager&)>;
using Table = std::map<std::pair<int, unsigned int>, StepScript>;

// Ambulance task spots: 0 equipment, 1 loading the patient, 2 the driver's door.
enum Door { Equipment = 0, Loading = 1, Driver = 2 };

void Marker(KR_GameManager& g, std::size_t workingPoint) {
    g.SpawnMarker(*g.Level().WorkingPoints.at(workingPoint));
}
void MarkerAtDoor(KR_GameManager& g, Door door) {
    g.SpawnMarker(g.AmbulanceDoorPosition(door));
}
void ControlsOff(KR_GameManager& g) { g.SetRobotControls(false); }
void Show(const engine::Ref<engine::Object>& button) { button->set_active(true); }
void Snap(KR_GameManager& g) {
    const engine::Transform& spot = g.Level().WorkingPoints.at(0)->transform();
    g.Player->transform().set_position(spot.position());
    g.Player->transform().set_rotation(spot.rotation());
}
void MoveRobot(KR_GameManager& g, const engine::Vec3& by) {
    g.Player->transform().translate(by, engine::Space::world);
}
void CameraHeading(KR_GameManager& g, double heading) {
    g.PlayerCamera->transform().set_euler_angles({0, heading, 0});
}
// The finished step's marker would hold the robot on its spot; a step that sends the robot
// elsewhere without a new marker removes it.
void ReleaseFinishedMarker(KR_GameManager& g) {
    if (engine::Object* marker = g.newWorkingCollider.get()) engine::destroy(marker);
}
void HospitalOnFoot(KR_GameManager& g) {
    ReleaseFinishedMarker(g);
    g.Hospital();
    g.AimRobotArrow("DropCollider");
    g.Level().WaytoDrop->set_active(true);
    g.Level().WayToPick->set_active(false);
    g.SetRobotControls(true);
}

// Examine, lift, open the doors, load the stretcher, get in: the pattern most ambulance
// levels follow. Camera presets are the scene's; a level without them keeps the camera.
struct StandardPresets {
    std::optional<std::pair<double, double>> advance1, arrival1, advance4, arrival4, advance6;
    std::optional<double> yaw4, yaw6;
};

void Camera(KR_GameManager& g, const std::optional<std::pair<double, double>>& preset) {
    if (preset) g.SetOrbitCamera(preset->first, preset->second);
}
void Yaw(KR_GameManager& g, const std::optional<double>& yaw) {
    if (yaw) g.SetRobotYaw(*yaw);
}

void AddStandard(Table& t, int level, StandardPresets p = {}) {
    const bool snap = level != 14;
    t[{level, 1}] = {[p](KR_GameManager& g) {
                         Marker(g, 0);
                         Camera(g, p.advance1);
                     },
                     [p, snap](KR_GameManager& g) {
                         if (snap) Snap(g);
                         Show(g.StandtoSitButton);
                         ControlsOff(g);
                         Camera(g, p.arrival1);
                     }};
    t[{level, 2}] = {[](KR_GameManager& g) { Show(g.StandUpButton); }, {}};
    t[{level, 4}] = {[p](KR_GameManager& g) {
                         MarkerAtDoor(g, Loading);
                         Camera(g, p.advance4);
                         Yaw(g, p.yaw4);
                     },
                     [p](KR_GameManager& g) {
                         Show(g.OpenVanDoor);
                         ControlsOff(g);
                         Camera(g, p.arrival4);
                     }};
    t[{level, 5}] = {[](KR_GameManager& g) {
                         Show(g.StraitcherButton);
                         ControlsOff(g);
                     },
                     {}};
    t[{level, 6}] = {[p](KR_GameManager& g) {
                         MarkerAtDoor(g, Driver);
                         Camera(g, p.advance6);
                         Yaw(g, p.yaw6);
                     },
                     [](KR_GameManager& g) { Show(g.DoorButton); }};
}

void AddLevel0(Table& t) {
    t[{0, 1}] = {[](KR_GameManager& g) {
                     Marker(g, 0);
                     CameraHeading(g, 168);
                     g.SetRobotYaw(0);
                     g.SetOrbitCamera(0, -15);
                 },
                 [](KR_GameManager& g) {
                     Show(g.Pullbutton);
                     ControlsOff(g);
                     g.SetOrbitCamera(45, -8);
                 }};
    t[{0, 2}] = {[](KR_GameManager& g) {
                     MarkerAtDoor(g, Equipment);
                     g.InstrumentCount = 0;
                     g.Pullbutton->set_active(false);
                     g.SetRobotYaw(0);
                     MoveRobot(g, {0, 0, -1.4});
                     CameraHeading(g, -70.5);
                     g.SetOrbitCamera(180, -15);
                 },
                 [](KR_GameManager& g) {
                     Show(g.OpenVanDoor);
                     ControlsOff(g);
                     CameraHeading(g, 90);
                     g.SetOrbitCamera(188, -23);
                 }};
    t[{0, 3}] = {[](KR_GameManager& g) {
                     g.InstrumentCount = 0;
                     Show(g.PickInstrument);
                 },
                 {}};
    t[{0, 4}] = {[](KR_GameManager& g) {
                     g.PickInstrument->set_active(false);
                     Marker(g, 0);
                     g.SetRobotYaw(0);
                     MoveRobot(g, {0, 0, 1.4});
                     g.SetOrbitCamera(0, -20);
                 },
                 [](KR_GameManager& g) {
                     Show(g.CuttingButton);
                     ControlsOff(g);
                     g.SetOrbitCamera(45, -8);
                 }};
    t[{0, 5}] = {[](KR_GameManager& g) {
                     ControlsOff(g);
                     Show(g.pickpatient);
                 },
                 {}};
    t[{0, 6}] = {[](KR_GameManager& g) {
                     MarkerAtDoor(g, Loading);
                     g.SetRobotYaw(0);
                     CameraHeading(g, -70.5);
                     g.SetOrbitCamera(180, -15);
                     MoveRobot(g, {0, 0, -1.4});
                 },
                 [](KR_GameManager& g) {
                     Show(g.StraitcherButton);
                     ControlsOff(g);
                     CameraHeading(g, 90);
                     g.SetRobotYaw(180);
                     g.SetOrbitCamera(180, -20);
                 }};
    t[{0, 7}] = {[](KR_GameManager& g) {
                     MarkerAtDoor(g, Driver);
                     g.SetOrbitCamera(180, -20);
                     g.SetRobotYaw(180);
                 },
                 [](KR_GameManager& g) {
                     Show(g.DoorButton);
                     ControlsOff(g);
                 }};
}

// Robot levels begin at step 1 with the marker play start spawned.
void AddExamineOnFoot(Table& t, int level) {
    t[{level, 1}] = {{}, [](KR_GameManager& g) {
                         Snap(g);
                         Show(g.StandtoSitButton);
                         ControlsOff(g);
                     }};
}

void AddLevel1(Table& t) {
    AddExamineOnFoot(t, 1);
    t[{1, 2}] = {[](KR_GameManager& g) {
                     Show(g.PumpHeartButton);
                     ControlsOff(g);
                 },
                 {}};
    t[{1, 3}] = {[](KR_GameManager& g) {
                     ControlsOff(g);
                     Show(g.StandUpButton);
                 },
                 {}};
    t[{1, 5}] = {[](KR_GameManager& g) {
                     HospitalOnFoot(g);
                     g.SetRobotYaw(0);
                 },
                 {}};
}

void AddRobotLevel(Table& t, int level) {
    AddExamineOnFoot(t, level);
    t[{level, 2}] = {[](KR_GameManager& g) { Show(g.StandUpButton); }, {}};
    t[{level, 4}] = {[level](KR_GameManager& g) {
                         HospitalOnFoot(g);
                         if (level == 3) {
                             MoveRobot(g, {-2.8, 0, 0});
                             g.SetRobotYaw(180);
                         }
                     },
                     {}};
}

void AddLevel2(Table& t) {
    const Script markerDone = [](KR_GameManager& g) {
        ControlsOff(g);
        g.ShowWorkingPanel();
    };
    t[{2, 1}] = {[](KR_GameManager& g) { MarkerAtDoor(g, Equipment); },
                 [](KR_GameManager& g) {
                     Show(g.OpenVanDoor);
                     g.SetRobotYaw(90);
                 }};
    t[{2, 2}] = {[](KR_GameManager& g) {
                     g.InstrumentCount = 2;
                     Show(g.PickInstrument);
                     ControlsOff(g);
                 },
                 {}};
    t[{2, 3}] = {[](KR_GameManager& g) { Marker(g, 0); }, markerDone};
    t[{2, 4}] = {[](KR_GameManager& g) {
                     Show(g.SprayingButton);
                     ControlsOff(g);
                 },
                 {}};
    t[{2, 5}] = {[](KR_GameManager& g) { Marker(g, 1); }, markerDone};
    t[{2, 6}] = {[](KR_GameManager& g) {
                     Show(g.SprayingButton);
                     g.WorkingCount = 8;
                 },
                 {}};
    t[{2, 9}] = {[](KR_GameManager& g) {
                     g.DropInstrument();
                     Marker(g, 2);
                 },
                 markerDone};
    t[{2, 10}] = {[](KR_GameManager& g) { Show(g.StandtoSitButton); }, {}};
    t[{2, 11}] = {[](KR_GameManager& g) { Show(g.PumpHeartButton); }, {}};
    t[{2, 12}] = {[](KR_GameManager& g) { Show(g.StandUpButton); }, {}};
    t[{2, 14}] = {[](KR_GameManager& g) { MarkerAtDoor(g, Loading); },
                  [](KR_GameManager& g) {
                      Show(g.StraitcherButton);
                      ControlsOff(g);
                  }};
    t[{2, 15}] = {[](KR_GameManager& g) { MarkerAtDoor(g, Driver); },
                  [](KR_GameManager& g) {
                      Show(g.DoorButton);
                      ControlsOff(g);
                  }};
}

void AddLevel5(Table& t) {
    t[{5, 1}] = {[](KR_GameManager& g) { MarkerAtDoor(g, Equipment); },
                 [](KR_GameManager& g) {
                     Show(g.OpenVanDoor);
                     ControlsOff(g);
                 }};
    t[{5, 2}] = {[](KR_GameManager& g) {
                     Show(g.PickInstrument);
                     g.InstrumentCount = 2;
                 },
                 {}};
    // The marker's arrival runs as step 4.
    t[{5, 3}] = {[](KR_GameManager& g) {
                     Marker(g, 1);
                     g.WorkingCount += 1;
                 },
                 {}};
    t[{5, 4}] = {{}, [](KR_GameManager& g) {
                     Show(g.SprayingButton);
                     ControlsOff(g);
                     g.WorkingCount += 1;
                 }};
    t[{5, 6}] = {[](KR_GameManager& g) {
                     g.DropInstrument();
                     Marker(g, 0);
                 },
                 [](KR_GameManager& g) {
                     Snap(g);
                     Show(g.StandtoSitButton);
                     ControlsOff(g);
                 }};
    t[{5, 7}] = {[](KR_GameManager& g) { Show(g.StandUpButton); }, {}};
    t[{5, 9}] = {[](KR_GameManager& g) { MarkerAtDoor(g, Loading); },
                 [](KR_GameManager& g) {
                     Show(g.StraitcherButton);
                     ControlsOff(g);
                 }};
    t[{5, 10}] = {[](KR_GameManager& g) { MarkerAtDoor(g, Driver); },
                  [](KR_GameManager& g) {
                      ControlsOff(g);
                      Show(g.DoorButton);
                  }};
}

void AddLevel9(Table& t) {
    t[{9, 1}] = {[](KR_GameManager& g) {
                     MarkerAtDoor(g, Equipment);
                     g.SetRobotYaw(0);
                 },
                 [](KR_GameManager& g) { Show(g.OpenVanDoor); }};
    t[{9, 2}] = {[](KR_GameManager& g) {
                     Show(g.PickInstrument);
                     g.InstrumentCount = 2;
                 },
                 {}};
    t[{9, 3}] = {[](KR_GameManager& g) { Marker(g, 1); },
                 [](KR_GameManager& g) { g.ShowWorkingPanel(); }};
    t[{9, 4}] = {[](KR_GameManager& g) { Show(g.SprayingButton); }, {}};
    t[{9, 5}] = {[](KR_GameManager& g) {
                     MarkerAtDoor(g, Equipment);
                     g.SetRobotYaw(180);
                 },
                 [](KR_GameManager& g) {
                     ControlsOff(g);
                     Show(g.PickInstrument);
                     g.InstrumentCount = 3;
                 }};
    t[{9, 6}] = {[](KR_GameManager& g) {
                     ReleaseFinishedMarker(g);
                     g.SpawnApplicationMarker();
                     g.AimRobotArrow("VlcCollider");
                     g.SetRobotControls(true);
                 },
                 {}};
    t[{9, 7}] = {[](KR_GameManager& g) {
                     Marker(g, 0);
                     g.SetRobotYaw(-318);
                 },
                 [](KR_GameManager& g) {
                     Snap(g);
                     Show(g.StandtoSitButton);
                 }};
    t[{9, 8}] = {[](KR_GameManager& g) { Show(g.StandUpButton); }, {}};
    t[{9, 10}] = {[](KR_GameManager& g) {
                      MarkerAtDoor(g, Loading);
                      g.SetRobotYaw(-38);
                  },
                  [](KR_GameManager& g) {
                      ControlsOff(g);
                      Show(g.StraitcherButton);
                  }};
    t[{9, 11}] = {[](KR_GameManager& g) {
                      MarkerAtDoor(g, Driver);
                      g.SetRobotYaw(180);
                  },
                  [](KR_GameManager& g) {
                      ControlsOff(g);
                      Show(g.DoorButton);
                  }};
}

// The casualty is carried on foot to a keeper; the robot's arrival at the hand-over trigger
// runs the step 3 arrival and the level succeeds 3.5 s later.
void AddHandOver(Table& t, int level) {
    t[{level, 1}] = {[](KR_GameManager& g) {
                         Marker(g, 0);
                         g.SetMinimapTarget(g.Player.get());
                         g.VehicleMinimap->set_active(true);
                     },
                     [](KR_GameManager& g) {
                         Snap(g);
                         Show(g.StandUpButton);
                         ControlsOff(g);
                     }};
    t[{level, 3}] = {[](KR_GameManager& g) {
                         ReleaseFinishedMarker(g);
                         g.Hospital();
                         g.AimRobotArrow("DropCollider");
                         g.SetRobotControls(true);
                     },
                     [](KR_GameManager& g) {
                         g.Level().Objects.at(0)->set_active(true);
                         ControlsOff(g);
                     }};
}

const Table& Scripts() {
    static const Table table = [] {
        Table t;
        AddLevel0(t);
        AddLevel1(t);
        AddLevel2(t);
        AddRobotLevel(t, 3);
        AddRobotLevel(t, 6);
        AddStandard(t, 4,
                    {{{150, -19}}, {{12, -18}}, {{-54, -19}}, {{-182, -28}}, {{-182, -28}}, 0, 83});
        AddLevel5(t);
        AddLevel9(t);
        for (int level : {7, 8, 10, 11, 12, 13, 14, 16, 18, 19}) AddStandard(t, level);
        AddHandOver(t, 15);
        AddHandOver(t, 17);
        return t;
    }();
    return table;
}

}  // namespace

const StepScript* FindStepScript(int level, unsigned int step) {
    const Table& t = Scripts();
    auto it = t.find({level, step});
    return it == t.end() ? nullptr : &it->second;
}

LevelNeeds NeedsOfLevel(int level) {
    LevelNeeds needs;
    for (const auto& [key, script] : Scripts())
        if (key.first == level) needs.highestStep = std::max(needs.highestStep, key.second);
    switch (level) {
        case 0: needs.objects = 4; break;
        case 2:
            needs.workingPoints = 3;
            needs.objects = 2;
            break;
        case 5:
            needs.workingPoints = 2;
            needs.objects = 1;
            break;
        case 9:
            needs.workingPoints = 2;
            needs.objects = 2;
            needs.patientVlc = 1;
            break;
        case 15:
        case 17: needs.objects = 1; break;
        default: break;
    }
    return needs;
}
