// On every ambulance (and the flying body): its doors, stretcher, stored equipment and
// on-board patients that the task actions switch, and its triggers: reaching the accident
// parks it and puts the robot on foot beside it; reaching the hospital ends the level.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class Animator;
}

class AmbulanceController : public engine::Component {
public:
    // Where the robot steps out.
    engine::Ref<engine::Object> PlayerPoint;
    // Task spots: 0 equipment is taken out, 1 the patient is loaded, 2 the driver's door.
    std::vector<engine::Ref<engine::Object>> DoorPosition;
    // Its animator has the bool "Straticher".
    engine::Ref<engine::Object> Straitcher;
    // Indexed by level index.
    std::vector<engine::Ref<engine::Object>> Patients;
    // Indexed by instrument number.
    std::vector<engine::Ref<engine::Object>> AmbulanceObjects;
    engine::Ref<engine::Object> Arrow;
    // The light bar, toggled with the siren.
    engine::Ref<engine::Object> lights;
    // Each has the bool "Open".
    std::vector<engine::Ref<engine::Animator>> doors;

    void OpenDoors();
    void CloseDoors();
    // Parks the level's ambulance at the accident and hands over to the robot.
    void DoSomething();

    void on_trigger_enter(engine::Collider& other) override;

private:
    void SetDoors(bool open);
};
