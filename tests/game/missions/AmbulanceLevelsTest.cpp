// The level table loader: the shipped table loads, and a malformed one stops with one error
// naming the file, the level and the field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/missions/AmbulanceLevels.h"
#include "game/missions/LevelScripts.h"

namespace {

using nlohmann::json;

json Point(double x, double z, double heading = 0) {
    return {{"position", {x, 0, z}}, {"heading", heading}};
}

// The smallest table every level's script is satisfied with.
json MinimalTable() {
    json levels = json::array();
    for (int level = 0; level < 20; ++level) {
        const LevelNeeds needs = NeedsOfLevel(level);
        json e;
        e["VehiclePoint"] = Point(0, 0);
        e["PatientPoint"] = Point(10, 0);
        e["HospitalPoint"] = Point(20, 0);
        e["vehiclePickPoint"] = Point(8, 0);
        e["WorkingPoints"] = json::array();
        for (size_t i = 0; i < needs.workingPoints; ++i) e["WorkingPoints"].push_back(Point(9, i));
        e["Patient"] = Point(10, 1);
        e["WorkingText"] = json::array();
        for (unsigned i = 0; i <= needs.highestStep; ++i) e["WorkingText"].push_back("line");
        e["levelInstruction"] = "Drive to the accident.";
        e["Objects"] = json::array();
        for (size_t i = 0; i < needs.objects; ++i) {
            json prop = Point(11, i);
            prop["template"] = "Fire";
            e["Objects"].push_back(prop);
        }
        e["PatientVlc"] = json::array();
        for (size_t i = 0; i < needs.patientVlc; ++i) e["PatientVlc"].push_back(Point(10, i));
        e["CutScene"] = "CutScene4";
        e["GamePlayObject"] = json::array();
        e["WayToPick"] = json::array({{1, 0, 1}});
        e["WaytoDrop"] = json::array({{2, 0, 2}});
        e["Timer"] = 200;
        levels.push_back(e);
    }
    return {{"levels", levels}};
}

std::string ErrorOf(const json& table) {
    try {
        ParseLevelTable(table.dump(), "levels.json");
    } catch (const LevelTableError& e) {
        return e.what();
    }
    return "";
}

TEST(AmbulanceLevels, MinimalTableLoads) {
    auto levels = ParseLevelTable(MinimalTable().dump(), "levels.json");
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_EQ(levels[3].level, 3);
    EXPECT_DOUBLE_EQ(levels[3].HospitalPoint.position.x, 20);
}

TEST(AmbulanceLevels, ShippedTableLoadsWithItsCutScenes) {
    auto levels = LoadLevelTable(LevelTablePath());
    ASSERT_EQ(levels.size(), 20u);
    const char* cutScenes[20] = {"CutScene4",       "CutScene5",        "CutScene1",
                                 "TowerShockScene", "CutScene2",        "BombAttackScene",
                                 "Shooting",        "CutScene6",        "CutScene3",
                                 "CutScene6",       "ChaseScene",            "TigerLionFight",
                                 "CrocoAccidentScene", "DogAccidentScene", "BearAccidentScene",
                                 "ManThings",       "SheepStuck",       "DogAttackScene",
                                 "ElephantAttack",  "AnimalShootScene"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(levels[i].CutScene, cutScenes[i]) << "level " << i;
        EXPECT_GT(levels[i].Timer, 0) << "level " << i;
    }
}

struct BadTable {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
};

class AmbulanceLevelsErrors : public ::testing::TestWithParam<BadTable> {};

TEST_P(AmbulanceLevelsErrors, NameFileLevelAndField) {
    json table = MinimalTable();
    GetParam().spoil(table);
    EXPECT_EQ(ErrorOf(table), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmbulanceLevelsErrors,
    ::testing::Values(
        BadTable{"MissingPoint", [](json& t) { t["levels"][4].erase("HospitalPoint"); },
                 "levels.json: level 4: field \"HospitalPoint\": missing"},
        BadTable{"PointWithoutPosition",
                 [](json& t) { t["levels"][7]["PatientPoint"] = json::object(); },
                 "levels.json: level 7: field \"PatientPoint\": missing point"},
        BadTable{"ShortTexts",
                 [](json& t) {
                     t["levels"][2]["WorkingText"] = json::array({"a", "b", "c", "d", "e"});
                 },
                 "levels.json: level 2: field \"WorkingText\": 5 lines, but the level's "
                 "script reaches step 15"},
        BadTable{"NegativeTimer", [](json& t) { t["levels"][12]["Timer"] = -1; },
                 "levels.json: level 12: field \"Timer\": negative time limit -1.000000"},
        BadTable{"TooFewFires",
                 [](json& t) { t["levels"][2]["Objects"].erase(1); },
                 "levels.json: level 2: field \"Objects\": 1 entries, the level's script uses 2"},
        BadTable{"NoApplicationPoints",
                 [](json& t) { t["levels"][9]["PatientVlc"] = json::array(); },
                 "levels.json: level 9: field \"PatientVlc\": 0 entries, the level's script "
                 "uses 1"},
        BadTable{"BadPosition",
                 [](json& t) { t["levels"][0]["WayToPick"] = json::array({{1, 2}}); },
                 "levels.json: level 0: field \"WayToPick\": a position is three numbers "
                 "[x, y, z]"},
        BadTable{"PropWithoutTemplate",
                 [](json& t) { t["levels"][0]["Objects"][0].erase("template"); },
                 "levels.json: level 0: field \"Objects\": every prop names its template"},
        BadTable{"NineteenLevels", [](json& t) { t["levels"].erase(19); },
                 "levels.json: field \"levels\": 19 levels, the game has 20"}),
    [](const auto& info) { return info.param.name; });

TEST(AmbulanceLevels, UnreadableFileIsNamed) {
    try {
        LoadLevelTable("/nonexistent/rescue-levels.json");
        FAIL();
    } catch (const LevelTableError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/rescue-levels.json: cannot be read");
    }
}

TEST(AmbulanceLevels, ScriptsReachTheStepsTheLevelsPlay) {
    // The furthest step of each level bounds its text array.
    const unsigned highest[20] = {7, 5, 15, 4, 6, 10, 4, 6, 6, 11,
                                  6, 6, 6,  6, 6, 3,  6, 3, 6, 6};
    for (int level = 0; level < 20; ++level)
        EXPECT_EQ(NeedsOfLevel(level).highestStep, highest[level]) << "level " << level;
}

}  // namespace
