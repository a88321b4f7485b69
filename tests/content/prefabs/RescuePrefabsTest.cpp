// The rescue templates build cleanly with the parts the game code reaches, and the
// environment sets keep their published anchors on open road.
#include "content/prefabs/RescuePrefabs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/prefabs/RescueLayout.h"
#include "engine/physics/physics.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/flight/FlightSystem.h"
#include "game/missions/AmbulanceController.h"
#include "game/missions/AmbulanceControllerRig.h"
#include "game/missions/WorkingCheck.h"

namespace {

// Builds templates and whole environment sets in the rig's world and checks them from outside:
// tags, component lists, child paths, and rays dropped from above. A ray that first meets
// something at height 0 has found bare road; a greater height means something stands over it. The
// layout functions give the expected places, so the built scenery and the layout's arithmetic are
// held to each other. The gift test also moves the rig's robot.
class RescuePrefabsTest : public RescueRig {};

TEST_F(RescuePrefabsTest, TemplatesCarryTheirTagsAndTheParts) {
    const struct {
        std::string templ, tag;
    } rows[] = {{"Ambulance0", "Vehicle"},        {"Ambulance3", "Vehicle"},
                {"FlyingAmbulance", "Untagged"},  {"AccidentCollider", "PickCollider"},
                {"HospitalCollide", "DropCollider"}, {"WorkingCollider", "WorkingCollider"},
                {"VlcCollider", "VlcCollider"},   {"Player", "Player"}};
    double x = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.templ);
        // Apart, so no trigger catches a neighbour.
        engine::Object* o = engine::instantiate(engine::Template{row.templ}, {x += 30, 1, 60}, engine::quat_identity());
        EXPECT_EQ(o->tag(), row.tag);
    }
    frames(40);
    // The frames before this let the new objects run, so errors from their first updates count
    // too. The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();

    engine::Object* ambulance = engine::instantiate("Ambulance2");
    auto& a = *ambulance->get_component<AmbulanceController>();
    EXPECT_TRUE(a.PlayerPoint && a.Straitcher && a.Arrow && a.lights);
    EXPECT_EQ(a.DoorPosition.size(), 3u);
    EXPECT_EQ(a.Patients.size(), size_t(content::kPatientCount));
    EXPECT_EQ(a.AmbulanceObjects.size(), size_t(content::kInstrumentCount));
    EXPECT_EQ(a.doors.size(), 2u);
    EXPECT_NE(ambulance->get_component<engine::VehicleController>(), nullptr);
    EXPECT_NE(ambulance->transform().find("All Audio Sources"), nullptr);

    // The robot must hold as many instruments and patients as the ambulance; both are checked
    // against the same two constants.
    auto& r = *robot->get_component<RobotController>();
    EXPECT_EQ(r.Instruments.size(), size_t(content::kInstrumentCount));
    EXPECT_EQ(r.patient.size(), size_t(content::kPatientCount));
    // Taken by position, so a child put before the spray in the template fails here.
    for (auto& instrument : r.Instruments) EXPECT_EQ(instrument->transform().child(0)->object().name(), "Spray");

    engine::Object* flying = engine::instantiate("FlyingAmbulance");
    EXPECT_NE(flying->get_component<FlightSystem>(), nullptr);
    EXPECT_NE(flying->get_component<AmbulanceController>(), nullptr);
    EXPECT_NE(flying->transform().find("Looks/Look3"), nullptr);
}

TEST_F(RescuePrefabsTest, AnchorsStandOnOpenRoadAndTheHospitalIsBuilt) {
    const struct {
        std::string name;
        const content::layout::ThemeGrid& grid;
    } sets[] = {{"CityTheme", content::layout::kCity}, {"VillageTheme", content::layout::kVillage}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.name);
        engine::Object* root = engine::load_resource(set.name);
        // Returns the height of the first thing met on the way down from 200 above the point, so a
        // roof or prop over a road shows as a height above 0.
        auto ground_below = [](const engine::Vec3& at) {
            engine::RaycastHit hit;
            EXPECT_TRUE(engine::raycast(at + engine::Vec3(0, 200, 0), {0, -1, 0}, &hit));
            return hit.point.y;
        };
        for (int i = 0; i < set.grid.lines; ++i)
            for (int j = 0; j < set.grid.lines; ++j) {
                const std::string name = "Road/Junction_" + std::to_string(i) + "_" + std::to_string(j);
                engine::Transform* anchor = root->transform().find(name);
                ASSERT_NE(anchor, nullptr) << name;
                EXPECT_NEAR(engine::distance(anchor->position(), content::layout::junction(set.grid, i, j)), 0, 1e-9);
                EXPECT_NEAR(ground_below(anchor->position()), 0, 1e-6) << name << " is covered";
                // The last line has no next junction along x, hence no road to test. With 5 lines
                // that makes 25 junctions but 20 such roads.
                if (i + 1 < set.grid.lines) {
                    EXPECT_NEAR(ground_below(content::layout::road_along_x(set.grid, i, j)), 0, 1e-6) << name;
                }
            }
        engine::Transform* entrance = root->transform().find("HospitalEntrance");
        ASSERT_NE(entrance, nullptr);
        EXPECT_NEAR(ground_below(entrance->position()), 0, 1e-6);
        EXPECT_GT(ground_below(content::layout::hospital_position(set.grid)), 5) << "the hospital stands there";

        // The far corner is the longest drive: at 60 km/h it takes little over two minutes.
        const engine::Vec3 far = content::layout::junction(set.grid, 0, 0) - entrance->position();
        // The roads run along x and z only, so the drive is the sum of the two distances, not the
        // straight line. 60 km/h is 16.7 m/s, so 130 s allows about 2167 m.
        EXPECT_LE((std::abs(far.x) + std::abs(far.z)) / (60 / 3.6), 130);
    }
}

TEST_F(RescuePrefabsTest, CityCrossingsLieOnOpenRoadBesideEveryJunction) {
    const content::layout::ThemeGrid& grid = content::layout::kCity;
    engine::Object* root = engine::load_resource("CityTheme");
    engine::Transform* crossings = root->transform().find("Crossings");
    ASSERT_NE(crossings, nullptr);
    // Every road leaving a junction: four at the inner ones, fewer along the edge.
    const int arms = 2 * 2 * grid.lines * (grid.lines - 1);
    // Each stretch of road between two junctions counts once at either end: 3 lines give 12
    // stretches and 24 arms. No remainder means the stripes can be shared equally among the arms;
    // the next check is needed because zero stripes would pass this one.
    EXPECT_EQ(crossings->child_count() % arms, 0);
    EXPECT_GT(crossings->child_count(), 0);
    const double half_road = grid.road_width / 2;
    for (engine::Transform* stripe : crossings->children()) {
        SCOPED_TRACE(stripe->object().name());
        const engine::Vec3 at = stripe->position();
        // On a road across x or along z, within its width, and outside the junction's square.
        auto off_line = [&](double v, double origin) {
            const double l = (v - origin) / grid.spacing + (grid.lines - 1) / 2.0;
            return std::abs(l - std::round(l)) * grid.spacing;
        };
        const double dx = off_line(at.x, grid.origin.x), dz = off_line(at.z, grid.origin.z);
        // With a road 12 wide, a stripe at dx 3, dz 8 passes. At dx 3, dz 4 it would lie inside
        // the junction, and at dx 8, dz 8 off both roads.
        EXPECT_TRUE((dx < half_road && dz > half_road) || (dz < half_road && dx > half_road));
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::raycast(at + engine::Vec3(0, 200, 0), {0, -1, 0}, &hit));
        EXPECT_NEAR(hit.point.y, 0, 1e-6) << "covered by " << hit.collider->object().path();
    }
}

TEST_F(RescuePrefabsTest, GiftsOnTheRoadsGoWhenTheRobotWalksThroughThem) {
    for (const std::string set : {"CityTheme", "VillageTheme"}) {
        SCOPED_TRACE(set);
        engine::Object* root = engine::load_resource(set);
        engine::Transform* gifts = root->transform().find("Gifts");
        ASSERT_NE(gifts, nullptr);
        ASSERT_GE(gifts->child_count(), 2);
        // The first two gifts are taken by position, so the set must build coins first and a heart
        // second; the tags confirm it.
        engine::Object& coins = gifts->child(0)->object();
        engine::Object& heart = gifts->child(1)->object();
        EXPECT_EQ(coins.tag(), "Gift");
        EXPECT_EQ(heart.tag(), "Heart");
        robot->transform().set_position(heart.transform().position() + engine::Vec3(0, 1, 0));
        frames(5);
        EXPECT_TRUE(heart.transform().find("heart")->object().active_self());
        EXPECT_FALSE(heart.transform().find("Box")->object().active_self());
        EXPECT_TRUE(coins.active_self()) << "only the one touched goes";
        // The gift goes in two steps: touching it swaps the box for the heart inside, and the
        // whole object is switched off only later, within 1.1 s.
        game_seconds(1.1);
        EXPECT_FALSE(heart.active_self());
        // Clears this set before the next one loads, so the robot meets the gifts of one set at a
        // time.
        engine::destroy(root);
        frames(1);
    }
}

}  // namespace
