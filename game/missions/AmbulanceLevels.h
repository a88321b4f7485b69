// A rescue level as the gameplay scene holds it (`AmbulanceLevels`), and the level table file
// the scene builds the records from: points, texts, props, patients, route guides, cut scene
// and time limit per level. The loader checks the table against what each level's step
// script needs, so a bad table stops at load with the file, the level and the field.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/missions/LevelSteps.h"

struct AmbulanceLevels {
    engine::Ref<engine::Object> VehiclePoint;
    engine::Ref<engine::Object> PatientPoint;
    engine::Ref<engine::Object> HospitalPoint;
    engine::Ref<engine::Object> vehiclePickPoint;
    std::vector<engine::Ref<engine::Object>> WorkingPoints;
    engine::Ref<engine::Object> Patient;
    std::vector<std::string> WorkingText;
    std::string levelInstruction;
    std::vector<engine::Ref<engine::Object>> Objects;
    std::vector<engine::Ref<engine::Object>> PatientVlc;
    engine::Ref<engine::Object> CutScene;
    engine::Ref<engine::Object> GamePlayObject;
    engine::Ref<engine::Object> WayToPick;
    engine::Ref<engine::Object> WaytoDrop;
    engine::Ref<engine::Object> CallButton;
    float Timer = 0;
    LevelSteps Steps;
};

// A place and a heading (degrees about y) in the environment sets.
struct LevelPoint {
    engine::Vec3 position{0};
    double heading = 0;
};

// A prop built from the object template of the same name.
struct LevelProp {
    std::string templateName;
    LevelPoint point;
    bool active = true;
};

// One level as the table file writes it.
struct LevelTableEntry {
    int level = 0;
    LevelPoint VehiclePoint, PatientPoint, HospitalPoint, vehiclePickPoint;
    std::vector<LevelPoint> WorkingPoints;
    LevelPoint Patient;
    std::vector<std::string> WorkingText;
    std::string levelInstruction;
    std::vector<LevelProp> Objects;
    std::vector<LevelPoint> PatientVlc;
    std::string CutScene;
    std::vector<LevelProp> GamePlayObject;
    std::vector<engine::Vec3> WayToPick, WaytoDrop;
    double Timer = 0;
    LevelSteps Steps;
};

class LevelTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 20 levels of the table, in level order. Throws LevelTableError naming the file, the
// level and the field for an unreadable or malformed table.
std::vector<LevelTableEntry> LoadLevelTable(const std::filesystem::path& file);
// The same from text; `file` names it in the messages.
std::vector<LevelTableEntry> ParseLevelTable(const std::string& text, const std::string& file);

// The shipped table, content/data/rescue-levels.json.
std::filesystem::path LevelTablePath();
