// The stunt manager: loads the stored stunt track, places the robot, the chosen car and the
// finish, runs the level class's opening (the dive, the car choice or the car at once) and
// turns the robot into the car. It owns the control sets of the stunt screen and the
// respawn, reverse-view and music buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/stunt/StuntLevels.h"

class StuntGameManager : public engine::Component {
public:
    static inline StuntGameManager* instance = nullptr;

    std::vector<engine::Ref<engine::Object>> cars;
    engine::Ref<engine::Object> mainCar;
    engine::Ref<engine::Object> drivingCar2;
    engine::Ref<engine::Object> drivingCar3;
    engine::Ref<engine::Object> robot;
    engine::Ref<engine::Object> endPoint;
    engine::Ref<engine::Object> landing;
    engine::Ref<engine::Object> diving;
    engine::Ref<engine::Object> dummyCar1;
    engine::Ref<engine::Object> dummyCar2;
    engine::Ref<engine::Object> dummyCar3;
    engine::Ref<engine::Object> pickCarText;
    engine::Ref<engine::Object> blockCollider;
    std::vector<engine::Ref<engine::Object>> roboControlles;
    // Element 0 carries the vehicle camera.
    std::vector<engine::Ref<engine::Object>> carControlles;
    std::vector<engine::Ref<engine::Object>> otherBts;
    std::vector<engine::Ref<engine::Object>> roboPos;
    // 0..14 the car's start per level; 15 the second car's place in car-choice levels.
    std::vector<engine::Ref<engine::Object>> carPos;
    std::vector<engine::Ref<engine::Object>> endPointPos;
    std::vector<float> time;
    std::vector<engine::Ref<engine::Object>> sounds;
    int currentLevel = 0;
    int soundCounter = 0;
    engine::Ref<engine::Object> car2Pos;
    engine::Ref<engine::Object> car3Pos;
    engine::Ref<engine::Object> respawnPosition;
    engine::Ref<engine::Object> lvl;
    // The triggers, tagged "DrivingCar", "DrivingCar2" and "DrivingCar3", that the robot walks
    // into to take a car of the choice; hidden until the choice shows.
    std::vector<engine::Ref<engine::Object>> carTriggers;

    void StartGame();
    void TransformIntoCar();
    void OnRoboControlles();
    void OnCarControlles();
    void HideControlles();
    void ShowControlles();
    void RespawnVehicle();
    void ReverseCamera();
    void ShuffleSound();

    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void ShowCarChoice(const StuntLevels::CarChoice& choice);
    void PlaceTrigger(const std::string& tag, const engine::Object& at);
};
