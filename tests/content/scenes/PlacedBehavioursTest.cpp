// The small behaviours where the game places them: civilians who run from the fire, bomb and
// shooting in City levels 2, 5, 6 and 9 (the bomb's victim lies dead), stars on the robot's
// way in the levels played on foot, and the shine on the main menu's Play button.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/path/nav_agent.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/ShiningItem.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

// Plays City levels and the main menu from their real scenes and reads the behaviours off
// transforms, animator flags and materials. The level tests start through play_city_level, look
// their objects up by path under the level's GamePlayObject, and then let time run in measured
// pieces. The two geometry helpers turn a posed figure into a single height or distance, so
// standing, lying and coming apart show as plain thresholds. Every level load brings new objects,
// so each pass of a loop fetches its pointers again.
class PlacedBehavioursTest : public FrontendTest {
protected:
    // City level `level` from its play start on.
    KR_GameManager& play_city_level(int level) {
        // Mode and level are in the prefs before the scene loads, so whatever wakes with the scene
        // can already read them.
        prefs::set_int(PrefKeys::Mode, 1);
        prefs::set_string(PrefKeys::Mode_Name, "City");
        prefs::set_int(PrefKeys::CurrentLevel, level);
        prefs::set_int(PrefKeys::LevelLock, level);
        world.load_scene_now(4);
        frames(2);
        // Read after the load and two frames, so that this is the manager of the new scene and not
        // the one from the previous pass.
        KR_GameManager& g = *KR_GameManager::instance;
        g.skip();
        g.GamePlay();
        frames(1);
        return g;
    }
    // Gives null when the level has nothing at that path; the tests for the victim and the stars
    // rely on this to show absence.
    static engine::Transform* placed(KR_GameManager& g, const std::string& path) {
        return g.Level().GamePlayObject->transform().find(path);
    }
    // How high the figure's body reaches above the ground, from its mesh's feet to its shoulders.
    static double body_top(engine::Transform* person) {
        engine::Transform* body = person->find("Body");
        const engine::Mesh& mesh = *body->object().require_component<engine::MeshRenderer>().mesh;
        double top = 0;
        for (const auto& v : mesh.vertices)
            top = std::max(top, body->transform_point({v.position[0], v.position[1], v.position[2]}).y);
        // Taking off the person's own height makes the result independent of the ground there: a
        // highest vertex at 3.4 over a person at 2 gives 1.4, which counts as standing.
        return top - person->position().y;
    }
    // How far the head sits from the body's shoulders: the figure holds together in every pose.
    static double neck(engine::Transform* person) {
        // The shoulder point is in the body's own space and turns with it, so the distance stays
        // small in a fall only if the head moves along.
        return engine::distance(person->find("Body")->transform_point({0, 0.58, 0}), person->find("Head")->position());
    }
};

TEST_F(PlacedBehavioursTest, CiviliansRunFromTheAccidentToTheirSafeSpots) {
    for (int level : {2, 5, 6, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        KR_GameManager& g = play_city_level(level);
        engine::Transform* crowd = placed(g, "Civilians");
        ASSERT_NE(crowd, nullptr);
        engine::Transform* runner = crowd->find("Civilian0");
        ASSERT_NE(runner, nullptr);
        const engine::Vec3 start = runner->position(), safe = crowd->find("SafeSpot0")->position();
        EXPECT_LT(engine::distance(start, g.Level().PatientPoint->transform().position()), 15) << "at the accident";
        // The start of the run is pinned from both sides: at 7.6 s the runner has not moved at
        // all, and by 8 s Run is set.
        game_seconds(7.6);
        EXPECT_EQ(runner->position(), start);
        game_seconds(0.4);
        EXPECT_TRUE(runner->object().get_component<engine::Animator>()->get_bool("Run"));
        game_seconds(12);
        EXPECT_LT(engine::distance(runner->position(), safe), 0.5) << "reached safety";
        // Keeps the arrival check meaningful: a safe spot close to the start would be reached
        // without any running.
        EXPECT_GT(engine::distance(safe, start), 30);
    }
}

TEST_F(PlacedBehavioursTest, TheBombsVictimLiesDeadInHisBloodAndOnlyThere) {
    for (int level : {2, 5, 6, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        KR_GameManager& g = play_city_level(level);
        engine::Transform* victim = placed(g, "Civilians/Victim");
        if (level != 5) {
            EXPECT_EQ(victim, nullptr);
            continue;
        }
        ASSERT_NE(victim, nullptr);
        EXPECT_EQ(victim->object().tag(), "Dead");
        EXPECT_FALSE(victim->find("blood")->object().active_self());
        EXPECT_GT(body_top(victim), 1.3) << "standing, legs to shoulders";
        EXPECT_LT(neck(victim), 0.3);
        game_seconds(8.2);
        EXPECT_TRUE(victim->object().get_component<engine::Animator>()->get_bool("Death"));
        EXPECT_TRUE(victim->find("blood")->object().active_self());
        // The measure takes the highest of all the body's vertices, so one raised leg is enough to
        // fail it.
        EXPECT_LT(body_top(victim), 0.45) << "lying down, no limb in the air";
        EXPECT_LT(neck(victim), 0.3) << "the head at the shoulders' end";
        EXPECT_FALSE(victim->object().get_component<engine::NavAgent>()->is_enabled());
    }
}

TEST_F(PlacedBehavioursTest, TheRobotWalkingThroughAStarSetsOffItsBurstAndTheStarGoes) {
    for (int level : {1, 3, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        KR_GameManager& g = play_city_level(level);
        engine::Transform* stars = placed(g, "Stars");
        ASSERT_NE(stars, nullptr);
        engine::Object& star = stars->find("Star1")->object();
        // The sparkle hangs under StarBurst1, not under Star1, so it can play on when the star is
        // gone.
        engine::Object& sparkle = stars->find("StarBurst1/Sparkle")->object();
        // A Ref turns null once its object is destroyed, which is how the test sees the star go;
        // the plain reference must not be used after that.
        const engine::Ref<engine::Object> taken = star.ref();
        // The robot is put on the star instead of being walked there, and the frames that follow
        // let the contact be noticed.
        g.Player->transform().set_position(star.transform().position());
        frames(3);
        EXPECT_TRUE(sparkle.active_self());
        game_seconds(0.2);
        EXPECT_FALSE(taken) << "the star went";
        EXPECT_NE(stars->find("Star0"), nullptr) << "the others stay";
    }
    KR_GameManager& g = play_city_level(0);
    EXPECT_EQ(placed(g, "Stars"), nullptr) << "none where the ambulance starts";
}

TEST_F(PlacedBehavioursTest, ALightSweepsAcrossTheMainMenusPlayButton) {
    // A player who has been here before: no first-run cover over the menu.
    prefs::set_int(PrefKeys::GDPRConsentAd, 1);
    prefs::set_int(PrefKeys::GM_FPS_D, 60);
    world.load_scene_now(1);
    game_seconds(1);
    engine::Object* play = engine::find_object("MenuPlayBt");
    ASSERT_NE(play, nullptr);
    engine::Transform* shine = play->transform().find("Shine");
    ASSERT_NE(shine, nullptr);
    const auto& image = *shine->object().get_component<engine::Image>();
    ASSERT_NE(image.material, nullptr);
    EXPECT_EQ(image.material->shader, "UI/Shine");
    // Both start beyond the far side of the expected range, so the first sample replaces them.
    double low = 9, high = -9;
    // 120 frames are two seconds at 60 a second. Sampling each one catches the low and high ends
    // of the sweep, and a value that stands still fails one of the two bounds.
    for (int f = 0; f < 120; ++f) {
        frames(1);
        low = std::min(low, image.material->get_float("_TimeController"));
        high = std::max(high, image.material->get_float("_TimeController"));
    }
    EXPECT_LT(low, 0.05);
    EXPECT_GT(high, 1);
}

}  // namespace
