// The city's traffic: in lane, turning and going on, the same every run from one seed, off
// the roads round the accident and out of the cut scenes' shots, and waiting for what is
// ahead of it.
#include "content/prefabs/CityTraffic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "content/cutscenes/CutSceneKit.h"
#include "content/register.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/platform/services.h"
#include "game/missions/AmbulanceLevels.h"
#include "support/test_world.h"

namespace {

using content::CityTraffic;
using engine::Vec3;

// Steps the traffic through game time and judges it by where its cars are and which way they face.
// Three tests build it with traffic(), which sets the seed, car count and obstacle source before a
// frame is stepped. The last takes the traffic from city_traffic() and plays the level's cut scene
// beside it. The lane checks compare cars with road lines worked out from the city grid.
class CityTrafficTest : public testing_support::WorldTest {
protected:
    // The lambda reads the fixture's list each time it is called, so a test can put down or lift
    // an obstacle mid-run.
    CityTraffic* traffic(std::uint64_t seed, int cars = 24) {
        auto* t = engine::create_object("Traffic")->add_component<CityTraffic>();
        t->seed = seed;
        t->car_count = cars;
        t->obstacles = [this](std::vector<Vec3>& out) { out.insert(out.end(), ahead.begin(), ahead.end()); };
        return t;
    }
    // Entry n must stay the same car from call to call: the tests compare positions by index
    // across time and runs.
    static std::vector<Vec3> positions(const CityTraffic& t) {
        std::vector<Vec3> out;
        for (engine::Transform* car : t.transform().children()) out.push_back(car->position());
        return out;
    }
    // The nearest road's centre line across `v`, and how far `v` lies from it.
    static double nearest_line(double v) {
        const content::layout::ThemeGrid& g = content::layout::kCity;
        const double mid = (g.lines - 1) / 2.0;
        return (std::round(v / g.spacing + mid) - mid) * g.spacing;
    }
    static double off_line(double v) { return std::abs(v - nearest_line(v)); }

    std::vector<Vec3> ahead;
};

TEST_F(CityTrafficTest, CarsKeepToTheRightHandLaneTurnAtJunctionsAndKeepGoing) {
    CityTraffic& t = *traffic(7);
    frames(1);
    const double half_road = content::layout::kCity.road_width / 2;
    const size_t cars = positions(t).size();
    ASSERT_EQ(cars, 24u);
    std::vector<std::set<int>> headings(cars);
    std::vector<double> travelled(cars, 0);
    std::vector<Vec3> last = positions(t);
    for (int second = 0; second < 240; ++second) {
        game_seconds(1);
        const std::vector<Vec3> now = positions(t);
        for (size_t n = 0; n < cars; ++n) {
            SCOPED_TRACE("car " + std::to_string(n) + " at " + std::to_string(second) + " s");
            const engine::Transform& car = *t.transform().child(static_cast<int>(n));
            const Vec3 at = now[n], forward = car.forward();
            const double dx = off_line(at.x), dz = off_line(at.z);
            ASSERT_TRUE(dx < half_road || dz < half_road) << "off the road at " << at.x << ", " << at.z;
            travelled[n] += engine::distance(at, last[n]);
            // Between junctions: on the right of the centre line, heading along the road.
            if (dz > half_road + 2) {
                EXPECT_NEAR(std::abs(forward.z), 1, 1e-6);
                // The right-hand side flips with the heading: facing +z it is +x, facing -z it is
                // -x, so the product is +kLane both ways. On a road along x, facing +x puts the
                // right at -z, hence the minus sign there.
                EXPECT_NEAR((at.x - nearest_line(at.x)) * forward.z, CityTraffic::kLane, 1e-6);
                headings[n].insert(forward.z > 0 ? 0 : 180);
            } else if (dx > half_road + 2) {
                EXPECT_NEAR(std::abs(forward.x), 1, 1e-6);
                EXPECT_NEAR(-(at.z - nearest_line(at.z)) * forward.x, CityTraffic::kLane, 1e-6);
                headings[n].insert(forward.x > 0 ? 90 : 270);
            }
        }
        last = now;
    }
    // 1000 m in 240 s is a mean of just over 4 m/s, which leaves room for waiting but not for a
    // stuck car. Three different headings need at least two changes of direction.
    for (size_t n = 0; n < cars; ++n) {
        EXPECT_GT(travelled[n], 1000) << "car " << n << " keeps going";
        EXPECT_GE(headings[n].size(), 3u) << "car " << n << " turns";
    }
}

TEST_F(CityTrafficTest, OneSeedGivesOneTraceAndAnotherSeedAnother) {
    auto run = [this](std::uint64_t seed) {
        CityTraffic* t = traffic(seed);
        game_seconds(90);
        std::vector<Vec3> out = positions(*t);
        engine::destroy(&t->object());
        frames(1);
        return out;
    };
    // The second run starts later on the world's clock than the first, so exact equality also
    // shows that the trace does not hang on when it begins.
    const std::vector<Vec3> first = run(3), again = run(3), other = run(4);
    ASSERT_EQ(first.size(), again.size());
    for (size_t n = 0; n < first.size(); ++n) EXPECT_EQ(first[n], again[n]) << "car " << n;
    EXPECT_NE(first, other);
}

TEST_F(CityTrafficTest, ACarWaitsBehindTheAmbulanceAheadAndGoesOnWhenItHasGone) {
    CityTraffic& t = *traffic(11, 1);
    game_seconds(0.5);
    engine::Transform& car = *t.transform().child(0);
    // A fixed point in the world, 9 m in front of the car now, so the gap closes only as the car
    // drives.
    ahead = {car.position() + car.forward() * 9.0};
    game_seconds(3);
    const Vec3 held = car.position();
    game_seconds(2);
    EXPECT_EQ(car.position(), held) << "it waits";
    EXPECT_GT(engine::distance(held, ahead[0]), 3.5) << "short of the ambulance";
    ahead.clear();
    game_seconds(2);
    EXPECT_GT(engine::distance(car.position(), held), 5);
}

// For every City level: the roads round its accident carry no car, and no car stands in any
// of its cut scene's shots, between the camera and the subject, at the shot's start.
TEST_F(CityTrafficTest, NoCarOnTheAccidentsRoadsOrInACutScenesShot) {
    content::register_content();
    engine::install_services(world);
    const std::vector<LevelTableEntry> table = LoadLevelTable(LevelTablePath());
    for (const LevelTableEntry& level : table) {
        if (level.level >= 10) continue;
        SCOPED_TRACE("level " + std::to_string(level.level));
        engine::Object* holder = engine::create_object("Level");
        const CityTraffic& t = *content::city_traffic(holder, level.level, level.PatientPoint.position)->get_component<CityTraffic>();
        engine::Object* scene = engine::instantiate(level.CutScene);
        const engine::Camera* showing = nullptr;
        int shots = 0;
        double nearest = 1e9;
        for (int frame = 0; frame < 70 * 20; ++frame) {
            game_seconds(0.05);
            for (const Vec3& car : positions(t)) nearest = std::min(nearest, engine::distance(car, level.PatientPoint.position));
            const engine::Camera* now = engine::Camera::main();
            if (!now || now == showing) continue;
            showing = now;
            const auto* shot = now->get_component<content::cutscenes::ShotSubject>();
            if (!shot) continue;
            ++shots;
            const Vec3 eye = now->transform().position(), subject = shot->world_point();
            for (const Vec3& car : positions(t)) {
                const Vec3 line = subject - eye;
                // s places the car along the sight line, 0 at the eye and 1 at the subject,
                // clamped so that a car behind the camera is measured from the eye. Eye (0, 10,
                // 0), subject (0, 0, 20), car (4, 0, 10): s = 300 / 500 = 0.6, the point is (0, 4,
                // 12), and it lies 5.4 m from the spot 1 m above the car.
                const double s = std::clamp(glm::dot(car - eye, line) / glm::dot(line, line), 0.0, 1.0);
                EXPECT_GT(engine::distance(eye + line * s, car + Vec3(0, 1, 0)), 3)
                    << now->object().path() << " at " << world.time().time << " s";
            }
        }
        EXPECT_GT(shots, 0);
        // A car drives kLane to the side of its road's centre line, so it may come that much
        // nearer than the closed radius; the last metre is slack.
        EXPECT_GT(nearest, t.closed_radius - CityTraffic::kLane - 1);
        engine::destroy(scene);
        engine::destroy(holder);
        frames(1);
    }
}

}  // namespace
