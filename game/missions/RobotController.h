// The robot on foot: its triggers report arrival at a task marker and at the hospital to the
// mission controller, hold it on the task spot while the marker stands, let it pick up a
// cutter and show the application button. In Stunt mode its jump and car triggers turn it
// into the car. It owns the instruments and carried patients that
// the task actions switch.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance.h"

class KR_GameManager;

class RobotController : public engine::Component {
public:
    static inline engine::Instance<RobotController> instance;

    // Indexed by instrument number; child 0 of each is its spray effect.
    std::vector<engine::Ref<engine::Object>> Instruments;
    // The patient the robot carries, indexed by level index.
    std::vector<engine::Ref<engine::Object>> patient;
    engine::Ref<engine::Object> Arrow;
    engine::Ref<KR_GameManager> game;

    void CallLevelComplete();

    void start() override;
    void on_destroy() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;

private:
    void ArriveAtMarker(engine::Object& marker);
    void ArriveAtHospital(engine::Object& trigger);
    void DisableMovementJoystick();
    // Stunt mode: the jump trigger, and walking into a car of the choice.
    void JumpIntoCar();
    void EnterCar(engine::Object& trigger);
};
