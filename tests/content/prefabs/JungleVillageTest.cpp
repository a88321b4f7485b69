// The village as the Jungle levels use it: every level point and route lies on a track, the
// tracks stay flat and clear of anything solid, the river meets the tracks only under bridges,
// and each level's patient, wherever it lies, is the level's own figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "content/prefabs/JungleTerrain.h"
#include "content/prefabs/PatientFigures.h"
#include "content/prefabs/RescueLayout.h"
#include "content/register.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "engine/storage/scratch_prefs.h"
#include "game/missions/AmbulanceLevels.h"
#include "game/missions/KR_GameManager.h"
#include "support/content_world.h"

namespace {

using content::layout::kVillage;
using engine::Vec3;

class JungleVillageTest : public testing_support::ContentWorldTest {
protected:
    static std::vector<LevelTableEntry> jungle_levels() {
        std::vector<LevelTableEntry> all = LoadLevelTable(LevelTablePath());
        return {all.begin() + 10, all.end()};
    }
    // A level point in the village's own space.
    static Vec3 local(const Vec3& p) { return p - kVillage.origin; }
    // Every place a level sends the ambulance or the robot.
    static std::vector<Vec3> places(const LevelTableEntry& e) {
        std::vector<Vec3> out = {e.VehiclePoint.position, e.PatientPoint.position, e.vehiclePickPoint.position,
                                 e.Patient.position, e.HospitalPoint.position};
        for (const LevelPoint& p : e.WorkingPoints) out.push_back(p.position);
        return out;
    }
    // The places and the route guides between them, one metre apart, in the village's space.
    static std::vector<Vec3> ways(const LevelTableEntry& e) {
        std::vector<Vec3> out;
        for (const Vec3& p : places(e)) out.push_back(local(p));
        for (const std::vector<Vec3>* route : {&e.WayToPick, &e.WaytoDrop})
            for (size_t i = 0; i + 1 < route->size(); ++i) {
                const Vec3 from = local((*route)[i]), to = local((*route)[i + 1]);
                for (double d = 0; d < engine::distance(from, to); d += 1) out.push_back(from + glm::normalize(to - from) * d);
            }
        return out;
    }

    ScratchPrefs scratch;
};

TEST_F(JungleVillageTest, EveryLevelPointAndRouteLiesOnATrackWhereTheLandIsFlat) {
    for (const LevelTableEntry& e : jungle_levels()) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        for (const Vec3& p : ways(e)) {
            EXPECT_LE(content::jungle::distance_to_track(p.x, p.z), kVillage.road_width) << p.x << ", " << p.z;
            for (double across : {-4.0, 0.0, 4.0}) {
                EXPECT_LE(content::jungle::land_height(p.x + across, p.z), 0.0) << p.x << ", " << p.z;
                EXPECT_LE(content::jungle::land_height(p.x, p.z + across), 0.0) << p.x << ", " << p.z;
            }
        }
        // The levels that end at the clinic end at its entrance on the track.
        const bool ranger = std::any_of(e.Objects.begin(), e.Objects.end(),
                                        [](const LevelProp& p) { return p.templateName == "Ranger"; });
        if (!ranger) {
            EXPECT_LT(engine::distance(e.HospitalPoint.position, content::layout::hospital_entrance(kVillage)), 1e-9);
        }
    }
}

TEST_F(JungleVillageTest, NothingSolidStandsOnATrackOrARoute) {
    engine::load_resource("VillageTheme");
    frames(1);
    // A ball nearly the track's width, rolled at wheel and body height, meets nothing.
    const auto clear = [](const Vec3& from, const Vec3& to, double radius) {
        const Vec3 lift(0, radius + 0.2, 0);
        engine::RaycastHit hit;
        const double length = engine::distance(from, to);
        if (length < 1e-6) return true;
        const bool blocked = engine::sphere_cast(from + lift, radius, to - from, &hit, length);
        EXPECT_FALSE(blocked) << "from " << from.x << ", " << from.z << ": " << (blocked ? hit.collider->object().path() : "");
        return !blocked;
    };
    const int lines = kVillage.lines;
    int swept = 0;
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j + 1 < lines; ++j) {
            swept += clear(content::layout::junction(kVillage, i, j), content::layout::junction(kVillage, i, j + 1), 4);
            swept += clear(content::layout::junction(kVillage, j, i), content::layout::junction(kVillage, j + 1, i), 4);
        }
    EXPECT_EQ(swept, 2 * lines * (lines - 1));
    for (const LevelTableEntry& e : jungle_levels()) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        for (const std::vector<Vec3>* route : {&e.WayToPick, &e.WaytoDrop})
            for (size_t i = 0; i + 1 < route->size(); ++i) clear((*route)[i], (*route)[i + 1], 2.5);
    }
}

TEST_F(JungleVillageTest, TheRiverMeetsTheTracksOnlyUnderBridges) {
    engine::Object* village = engine::load_resource("VillageTheme");
    std::vector<Vec3> bridges;
    for (engine::Transform* t : village->transform().find("River")->children())
        if (t->object().name().rfind("Bridge_", 0) == 0) bridges.push_back(t->position() - kVillage.origin);
    const double wet = content::jungle::kRiverHalfWidth + content::jungle::kBankWidth;
    const double half = (kVillage.lines - 1) * kVillage.spacing / 2;
    int crossings = 0;
    for (int n = 0; n < kVillage.lines; ++n) {
        const double line = -half + n * kVillage.spacing;
        for (double s = -half; s <= half; s += 0.5)
            for (const Vec3 p : {Vec3(s, 0, line), Vec3(line, 0, s)}) {
                if (content::jungle::distance_to_river(p.x, p.z) > wet) continue;
                ++crossings;
                // Under a bridge that spans the water and carries the whole width of the track.
                const bool bridged = std::any_of(bridges.begin(), bridges.end(), [&](const Vec3& b) {
                    return std::abs(b.z - p.z) < 0.5 && std::abs(b.x - p.x) < wet + 1;
                });
                EXPECT_TRUE(bridged) << p.x << ", " << p.z;
            }
    }
    EXPECT_GT(crossings, 0);
    // Where the robot works and the ambulance parks, the river is well away.
    for (const LevelTableEntry& e : jungle_levels())
        for (const Vec3& p : {e.Patient.position, e.vehiclePickPoint.position, e.VehiclePoint.position}) {
            const Vec3 l = local(p);
            EXPECT_GT(content::jungle::distance_to_river(l.x, l.z), 30) << "level " << e.level;
        }
}

// What a patient draws: the mesh of its figure.
size_t drawn_vertices(engine::Transform* patient) {
    EXPECT_NE(patient, nullptr);
    if (!patient) return 0;
    engine::Transform* figure = patient->find("Figure");
    if (!figure) figure = patient->find("Body/Figure");
    EXPECT_NE(figure, nullptr) << patient->object().path();
    return figure ? figure->object().require_component<engine::MeshRenderer>().mesh->vertices.size() : 0;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool names_in(engine::Transform* t, const std::string& kind) {
    if (lower(t->object().name()) == lower(kind)) return true;
    for (engine::Transform* c : t->children())
        if (names_in(c, kind)) return true;
    return false;
}

TEST_F(JungleVillageTest, EachLevelsPatientIsItsOwnFigureAtTheAccidentInTheArmsAndOnBoard) {
    const std::vector<LevelTableEntry> all = LoadLevelTable(LevelTablePath());
    for (const LevelTableEntry& e : all) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        const bool jungle = e.level >= 10;
        engine::prefs::set_int("Mode", jungle ? 2 : 1);
        engine::prefs::set_string("Mode_Name", jungle ? "Jungle" : "City");
        engine::prefs::set_int(jungle ? "CurrentLevel2" : "CurrentLevel", e.level % 10);
        world.load_scene_now(engine::scene_index("QN_GamePlay"));
        frames(2);
        ASSERT_NE(KR_GameManager::instance, nullptr);
        const content::figures::AnimalLook* animal = content::figures::jungle_patient(e.level);
        ASSERT_EQ(animal != nullptr, jungle);
        const size_t expected = jungle ? content::figures::animal_mesh(*animal)->vertices.size()
                                       : content::figures::lying_person_mesh(e.level)->vertices.size();
        EXPECT_NE(expected, content::figures::lying_person_mesh(0)->vertices.size() * jungle);
        const size_t at_accident = content::figures::sits_at_accident(e.level)
                                       ? content::figures::sitting_person_mesh(e.level)->vertices.size()
                                       : expected;
        EXPECT_EQ(drawn_vertices(&KR_GameManager::instance->Level().Patient->transform()), at_accident);
        // Lying, or sitting up with the head high where the story has it so.
        engine::Transform& found = KR_GameManager::instance->Level().Patient->transform();
        const double head = found.find("LookTarget")->position().y - found.position().y;
        EXPECT_EQ(head > 0.7, content::figures::sits_at_accident(e.level)) << head;
        EXPECT_EQ(content::figures::sits_at_accident(e.level), e.level == 8) << "the man at the foot of the stairs";
        const std::string slot = "Patient_" + std::to_string(e.level);
        engine::Object* robot = KR_GameManager::instance->Player.get();
        ASSERT_NE(robot, nullptr);
        EXPECT_EQ(drawn_vertices(robot->transform().find("Carried/" + slot)), expected);
        // The ambulance the level sends (it comes once play starts).
        engine::Object* ambulance = engine::instantiate(KR_GameManager::instance->Vehicles.at(0));
        EXPECT_EQ(drawn_vertices(ambulance->transform().find("Patients/" + slot)), expected);
        // The animal is the one the level tells of, or the one its opening scene shows.
        if (jungle) {
            const bool told = lower(e.levelInstruction).find(lower(animal->kind)) != std::string::npos;
            const bool shown = names_in(&KR_GameManager::instance->Level().CutScene->transform(), animal->kind);
            EXPECT_TRUE(told || shown) << animal->kind;
        }
    }
}

}  // namespace
