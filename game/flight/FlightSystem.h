// The flight model of the flying ambulance: the stick's input operations accumulate roll,
// pitch and turn rates; each physics step turns the commanded orientation by them, eases the
// body towards it and moves the body along its nose at the base plus the added speed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

class FlightSystem : public engine::Component {
public:
    static inline engine::Instance<FlightSystem> instance;

    double Speed = 50;
    double SpeedMax = 60;
    double RotationSpeed = 50;
    double SpeedPitch = 2;
    double SpeedRoll = 3;
    double SpeedYaw = 1;
    double MoveSpeed = 10;
    bool SimpleControl = false;
    engine::Quat mainRot{1, 0, 0, 0};
    double roll = 0;
    double pitch = 0;
    double yaw = 0;
    engine::Vec2 LimitAxisControl{2, 1};
    bool FixedX = false;
    bool FixedY = false;
    bool FixedZ = false;
    double Mess = 30;
    bool DirectVelocity = true;
    double DampingVelocity = 5;
    // Steering towards a point serves computer-flown craft; the ambulance never sets it.
    bool AutoPilot = false;

    // Input operations, once per frame.
    void AxisControl(const engine::Vec2& axis);
    void TurnControl(double turn);
    void SpeedUp(double delta);

    void awake() override;
    void start() override;
    void fixed_update() override;
    void on_destroy() override;

private:
    void ManualSteer(double h);
};
