// The level table loader: the shipped table loads, and a malformed one stops with one error
// naming the file, the level and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/missions/AmbulanceLevels.h"
#include "game/missions/LevelSteps.h"

namespace {

using nlohmann::json;

// Builds a point in the table's JSON form, always at height 0.
json Point(double x, double z, double heading = 0) {
    return {{"position", {x, 0, z}}, {"heading", heading}};
}

// Parsed on first use and then shared by the tests. If loading throws, the static stays unset and
// the next call tries again.
const std::vector<LevelTableEntry>& Shipped() {
    static const std::vector<LevelTableEntry> table = LoadLevelTable(LevelTablePath());
    return table;
}

// The raw JSON is needed beside the parsed table because MinimalTable copies the step scripts in
// their written form.
json ShippedJson() {
    std::ifstream in(LevelTablePath());
    return json::parse(in);
}

// The smallest table the shipped step scripts are satisfied with.
json MinimalTable() {
    // The shipped file is parsed once, but the levels array is built anew on every call, so a test
    // can spoil its copy without touching another's.
    static const json shipped = ShippedJson();
    json levels = json::array();
    for (int level = 0; level < 20; ++level) {
        // Sizes come from the scripts themselves, so the minimal table follows when a shipped
        // script changes. Each list gets exactly what the script uses, and removing one entry is
        // enough to cause an error.
        const LevelNeeds needs = NeedsOfSteps(Shipped()[level].Steps);
        json e;
        e["VehiclePoint"] = Point(0, 0);
        e["PatientPoint"] = Point(10, 0);
        e["HospitalPoint"] = Point(20, 0);
        e["vehiclePickPoint"] = Point(8, 0);
        e["WorkingPoints"] = json::array();
        for (size_t i = 0; i < needs.workingPoints; ++i) e["WorkingPoints"].push_back(Point(9, i));
        e["Patient"] = Point(10, 1);
        e["WorkingText"] = json::array();
        // Runs to highestStep inclusive because steps count from 0: a script that reaches step 15
        // needs 16 lines.
        for (unsigned i = 0; i <= needs.highestStep; ++i) e["WorkingText"].push_back("line");
        e["levelInstruction"] = "Drive to the accident.";
        e["Objects"] = json::array();
        // Template names are taken from the shipped props because scripts refer to a level's
        // objects by name, and invented names would fail that lookup.
        for (size_t i = 0; i < needs.objects; ++i) {
            json prop = Point(11, i);
            prop["template"] = Shipped()[level].Objects[i].templateName;
            e["Objects"].push_back(prop);
        }
        e["PatientVlc"] = json::array();
        for (size_t i = 0; i < needs.patientVlc; ++i) e["PatientVlc"].push_back(Point(10, i));
        e["CutScene"] = "CutScene4";
        e["GamePlayObject"] = json::array();
        // The outer array is the path and the inner one a single [x, y, z] position.
        e["WayToPick"] = json::array({{1, 0, 1}});
        e["WaytoDrop"] = json::array({{2, 0, 2}});
        e["Timer"] = 200;
        // Copied as JSON so the error cases can misspell, remove or add single steps.
        e["steps"] = shipped["levels"][level]["steps"];
        levels.push_back(e);
    }
    return {{"levels", levels}};
}

// Writes the table out as text and parses it, so the loader's own reading is exercised. An
// accepted table gives an empty result; an exception of another type passes through and fails the
// test.
std::string ErrorOf(const json& table) {
    try {
        ParseLevelTable(table.dump(), "levels.json");
    } catch (const LevelTableError& e) {
        return e.what();
    }
    return "";
}

// Guards the error cases below: if the unspoiled table did not load, their messages could come
// from the helper and not from the seeded mistake.
TEST(AmbulanceLevels, MinimalTableLoads) {
    auto levels = ParseLevelTable(MinimalTable().dump(), "levels.json");
    ASSERT_EQ(levels.size(), 20u);
    // The level number is the entry's position in the array, as MinimalTable writes no number.
    EXPECT_EQ(levels[3].level, 3);
    EXPECT_DOUBLE_EQ(levels[3].HospitalPoint.position.x, 20);
}

TEST(AmbulanceLevels, ShippedTableLoadsWithItsCutScenes) {
    auto levels = LoadLevelTable(LevelTablePath());
    ASSERT_EQ(levels.size(), 20u);
    // Indexed by level number; levels 7 and 9 share CutScene6.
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

// One error case: spoil makes a single mistake in a fresh minimal table, and message is the full
// text expected from the loader.
struct BadTable {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
};

class AmbulanceLevelsErrors : public ::testing::TestWithParam<BadTable> {};

// Compares the whole message, so a change to the loader's wording has to be made here too.
TEST_P(AmbulanceLevelsErrors, NameFileLevelAndField) {
    json table = MinimalTable();
    GetParam().spoil(table);
    EXPECT_EQ(ErrorOf(table), GetParam().message);
}

// The cases go from missing or malformed fields, through lists too short for the script, to
// scripts whose operations or step order cannot work. Indices in the messages count from 0, for
// levels as well as for the operations within a step.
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
                     // Level 2's script reaches step 15 and so needs 16 lines; these five end at
                     // step 4.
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
        BadTable{"StepRemoved", [](json& t) { t["levels"][4]["steps"].erase("5"); },
                 "levels.json: level 4: field \"steps\": step 5 advance: missing, but step 4 "
                 "arrival leads there"},
        BadTable{"MisspelledButton",
                 [](json& t) { t["levels"][0]["steps"]["1"]["arrival"][0] = "button Pullbuton"; },
                 "levels.json: level 0: step 1: field \"arrival\"[0]: no task button is named "
                 "\"Pullbuton\""},
        BadTable{"WorkingPointPastTheEnd",
                 [](json& t) {
                     // Level 2 has three working points, indices 0 to 2, so 3 is the first index
                     // past the end.
                     t["levels"][2]["steps"]["9"]["advance"][1] = "marker WorkingPoints[3]";
                 },
                 "levels.json: level 2: step 9: field \"advance\"[1]: WorkingPoints[3] is past "
                 "the end: the level has 3"},
        BadTable{"DoorPastTheEnd",
                 [](json& t) { t["levels"][7]["steps"]["6"]["advance"][0] = "marker DoorPosition[3]"; },
                 "levels.json: level 7: step 6: field \"advance\"[0]: DoorPosition[3] is past "
                 "the end: the ambulance has doors 0 to 2"},
        BadTable{"UnknownObject",
                 [](json& t) { t["levels"][15]["steps"]["3"]["arrival"][0] = "show object Rangr"; },
                 "levels.json: level 15: step 3: field \"arrival\"[0]: the level has no object "
                 "\"Rangr\""},
        BadTable{"UnknownOperation",
                 [](json& t) { t["levels"][1]["steps"]["2"]["advance"][1] = "controls of"; },
                 "levels.json: level 1: step 2: field \"advance\"[1]: unknown operation "
                 "\"controls of\""},
        BadTable{"StepNeverReached",
                 [](json& t) {
                     // The added step holds an ordinary button operation; what is wrong is that no
                     // other step leads to it.
                     t["levels"][4]["steps"]["3"] = {{"advance", {"button StandUpButton"}}};
                 },
                 "levels.json: level 4: field \"steps\": step 3 advance: play never reaches it"},
        BadTable{"StepLeadsNowhere",
                 [](json& t) { t["levels"][4]["steps"]["5"]["advance"] = {"controls off"}; },
                 "levels.json: level 4: field \"steps\": step 5 advance: leads nowhere (no "
                 "marker, button, panel or end)"},
        BadTable{"StepNumberNotANumber",
                 [](json& t) { t["levels"][4]["steps"]["five"] = json::object(); },
                 "levels.json: level 4: field \"steps\": \"five\" is not a step number"},
        BadTable{"NineteenLevels", [](json& t) { t["levels"].erase(19); },
                 "levels.json: field \"levels\": 19 levels, the game has 20"}),
    [](const auto& info) { return info.param.name; });

TEST(AmbulanceLevels, UnreadableFileIsNamed) {
    try {
        LoadLevelTable("/nonexistent/rescue-levels.json");
        // Reached only when loading does not throw, so a missing file cannot pass as an empty
        // table.
        FAIL();
    } catch (const LevelTableError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/rescue-levels.json: cannot be read");
    }
}

// Pins the numbers that MinimalTable relies on: a wrong highestStep would shorten both the
// loader's demand and the table built from it, and the other tests could still pass.
TEST(AmbulanceLevels, ScriptsReachTheStepsTheLevelsPlay) {
    // The furthest step of each level bounds its text array.
    const unsigned highest[20] = {7, 5, 15, 4, 6, 10, 4, 6, 6, 11,
                                  6, 6, 6,  6, 6, 3,  6, 3, 6, 6};
    // Level 2, for example, must give 15, the same step the ShortTexts message names.
    for (int level = 0; level < 20; ++level)
        EXPECT_EQ(NeedsOfSteps(Shipped()[level].Steps).highestStep, highest[level]) << "level " << level;
}

}  // namespace
