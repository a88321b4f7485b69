// The Jungle openings: the chase's timing on both animals, the fighters' two sets of bound
// moves, and the panel steps that must not fire while their scene is hidden.
#include "content/register.h"
#include "engine/anim/animation.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/path/nav_agent.h"
#include "engine/path/spline_move.h"
#include "engine/platform/services.h"
#include "game/missions/KR_GameManager.h"
#include "game/scenes/CrocoAccidentScene.h"
#include "game/scenes/GoToDestination.h"
#include "game/scenes/LionFight.h"
#include "game/scenes/ManThings.h"
#include "game/scenes/TigerFight.h"
#include "game/scenes/TigerLionFight.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace {

// A mission controller that only holds the instruction panel and one level's record.
class JungleSceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The templates must be registered before a test can instantiate the chase, the fight or
        // the accident scene by name.
        content::register_content();
        engine::install_services(world);
        engine::Object* holder = engine::create_object("GameManager");
        // The holder stays inactive, so the controller only keeps the fields that the panel steps
        // read and write.
        holder->set_active(false);
        manager = holder->add_component<KR_GameManager>();
        panel = engine::create_object("InstructionPannel");
        panel->set_active(false);
        manager->InstructionPannel = panel;
        manager->InstructionText =
            engine::create_object("InstructionText")->add_component<engine::Text>();
        manager->_ambulanceLevels.resize(1);
        manager->_ambulanceLevels[0].levelInstruction = "Take the gazelle to the vet.";
        // The scenes come from templates and are given no controller, so the instance must be set
        // before they run. TearDown clears it because it outlives the test.
        KR_GameManager::instance = manager;
    }
    void TearDown() override { KR_GameManager::instance = nullptr; }

    // The path must name an existing descendant of root, since the result of find is used
    // directly. Inactive parts are found too: the fight test looks up cam3 before it is shown.
    engine::Object& part(engine::Object* root, const char* path) {
        return root->transform().find(path)->object();
    }

    KR_GameManager* manager = nullptr;
    engine::Object* panel = nullptr;
};

// What both animals and the panel should look like at one moment, with time in game seconds from
// the start of the chase.
struct ChaseStep {
    double time;
    double gazelleSpeed, tigerSpeed;
    const char* tigerClip;
    bool panel;
};

TEST_F(JungleSceneTest, ChaseRunsOnBothAnimalsAndEndsInThePanel) {
    engine::Object* root = engine::instantiate("ChaseScene");
    engine::Object& tiger = part(root, "Tiger");
    engine::Object& gazelle = part(root, "Gazelle");
    // The rows sit on either side of the changes. The gazelle goes from 4 to 5.5 between 2.4 s and
    // 2.6 s, the tiger rises from 3.5 through 4.7 to 6.3 by 7 s, and the panel appears between
    // 12.8 s and 12.9 s.
    const ChaseStep steps[] = {
        {2.4, 4, 3.5, "Run", false},           {2.6, 5.5, 3.5, "Run", false},
        {4.8, 5.5, 4.7, "Run", false},         {7.0, 5.5, 6.3, "Run", false},
        {10.5, 5.5, 6.3, "Attack Paw", false}, {11.2, 5.5, 6.3, "Eating", false},
        {12.8, 5.5, 6.3, "Eating", false},     {12.9, 5.5, 6.3, "Eating", true},
    };
    const double start = world.time().time;
    for (const ChaseStep& s : steps) {
        SCOPED_TRACE(s.time);
        // Waits only for what is left until the row's time, so frame overshoot does not build up
        // over the rows; the last two are just 0.1 s apart.
        game_seconds(start + s.time - world.time().time);
        EXPECT_NEAR(gazelle.get_component<engine::NavAgent>()->speed, s.gazelleSpeed, 1e-9);
        EXPECT_NEAR(tiger.get_component<engine::NavAgent>()->speed, s.tigerSpeed, 1e-9);
        EXPECT_EQ(tiger.get_component<engine::Animation>()->current_clip(), s.tigerClip);
        EXPECT_EQ(panel->active_self(), s.panel);
    }
    EXPECT_EQ(gazelle.get_component<engine::Animation>()->current_clip(), "Death");
    // The gazelle's agent is switched off at its death while the tiger's stays on, so the two
    // animals must not be treated alike at the end.
    EXPECT_FALSE(gazelle.get_component<engine::NavAgent>()->is_enabled());
    EXPECT_TRUE(tiger.get_component<engine::NavAgent>()->is_enabled());
    EXPECT_EQ(manager->InstructionText->text, "Take the gazelle to the vet.");
    // Each animal ran its panel step: nothing of either chain is left.
    EXPECT_FALSE(tiger.get_component<GoToDestination>()->is_invoking());
    EXPECT_FALSE(gazelle.get_component<GoToDestination>()->is_invoking());
    EXPECT_TRUE(errors().empty());
}

TEST_F(JungleSceneTest, GazelleCountsEachDestinyZoneOnce) {
    engine::Object* root = engine::instantiate("ChaseScene");
    auto* chase = part(root, "Gazelle").get_component<GoToDestination>();
    game_seconds(4);
    EXPECT_GE(chase->count, 1);
    // How many zones are reached by 4 s is left open. The checks need at least one, and one more
    // zone beyond those reached.
    const int reached = chase->count;
    for (int i = 0; i < reached; ++i)
        EXPECT_EQ(part(root, "Destinations").transform().child(i)->object().tag(), "Untagged");
    // A counted zone loses its Destiny tag and the next one still has it. With a count of 2,
    // children 0 and 1 would be Untagged and child 2 still Destiny.
    EXPECT_EQ(part(root, "Destinations").transform().child(reached)->object().tag(), "Destiny");
    // The tiger crosses the same zones later and changes nothing.
    game_seconds(8);
    EXPECT_EQ(part(root, "Tiger").get_component<GoToDestination>()->count, 0);
}

// A fighter on a looping path with its model's clips, and nothing bound.
template <typename Fighter> Fighter* fighter(engine::SplineMove*& path) {
    // Returns the fighter and hands its path back through the reference, so a test can watch both.
    // The model is a child object, as the fighter's animation is not on its own body.
    engine::Object* body = engine::create_object("Fighter");
    path = body->add_component<engine::SplineMove>();
    path->points = {{0, 0, 0}, {0, 0, 50}};
    path->speed = 1;
    // The path loops, so a fighter does not simply run out of path during a test, and a change of
    // loop_type can be put down to the fighter.
    path->loop_type = engine::LoopType::loop;
    path->start_on_start = true;
    auto* clips = engine::create_object("Model", body)->add_component<engine::Animation>();
    for (const char* c : {"Walk", "Attack", "Attack Paw", "Roar", "Death"})
        clips->add_clip({c, 1, engine::WrapMode::loop, {}});
    // Added last, so that the path and the model's clips are already there when the fighter looks
    // for them.
    return body->add_component<Fighter>();
}

TEST_F(JungleSceneTest, TigerSwitchesFromFirstToSecondMoves) {
    // A static flag keeps its value between tests, so it is reset before the fighter is built.
    TigerLionFight::secondTurn = false;
    engine::SplineMove* path = nullptr;
    auto* tiger = fighter<TigerFight>(path);
    game_seconds(12); // past the tiger's opening moves
    EXPECT_FALSE(path->is_paused());
    // Until TrueDont() is called the second set is ignored: the path keeps moving. The same move
    // from the first set pauses it.
    tiger->PlayAnimSecond("Roar");
    EXPECT_FALSE(path->is_paused());
    tiger->PlayAnimFirst("Roar");
    EXPECT_TRUE(path->is_paused());
    EXPECT_EQ(tiger->anim->current_clip(), "Roar");
    // A first-set move lasts less than 1.8 s, after which the path resumes and the clip returns to
    // Walk.
    game_seconds(1.8);
    EXPECT_FALSE(path->is_paused());
    EXPECT_EQ(tiger->anim->current_clip(), "Walk");
    // Swaps the two sets: from here PlayAnimFirst has no effect and PlayAnimSecond pauses the
    // path, whose looping has been turned off by then.
    tiger->TrueDont();
    tiger->PlayAnimFirst("Roar");
    EXPECT_FALSE(path->is_paused());
    tiger->PlayAnimSecond("Attack Paw");
    EXPECT_TRUE(path->is_paused());
    EXPECT_EQ(path->loop_type, engine::LoopType::none);
}

TEST_F(JungleSceneTest, LionStaysPausedAfterTrueDont) {
    engine::SplineMove* path = nullptr;
    auto* lion = fighter<LionFight>(path);
    game_seconds(12);
    lion->PlayAnim("Roar");
    // The same 1.8 s as for the tiger: before TrueDont() the lion's path resumes after a move.
    game_seconds(1.8);
    EXPECT_FALSE(path->is_paused());
    lion->TrueDont();
    lion->PlayAnim("Roar");
    // Waits well beyond the 1.8 s that was enough before, so a path still paused shows that it is
    // not going to resume as it did then.
    game_seconds(5);
    EXPECT_TRUE(path->is_paused());
    // Death is called while the path is still paused, and its clip must take over all the same.
    lion->Death();
    game_seconds(1.5);
    EXPECT_EQ(lion->anim->current_clip(), "Death");
}

TEST_F(JungleSceneTest, FightShowsThePanelAfterItsCameras) {
    engine::Object* root = engine::instantiate("TigerLionFight");
    // 12.9 s and then 13.1 s bracket the change of camera at 13 s, where cam3 comes on and cam1 is
    // off.
    game_seconds(12.9);
    EXPECT_FALSE(part(root, "cam3").active_self());
    game_seconds(0.2);
    EXPECT_TRUE(part(root, "cam3").active_self());
    EXPECT_FALSE(part(root, "cam1").active_self());
    // Brings the total to 18.7 s with the panel still hidden; by 18.9 s it must be on show.
    game_seconds(5.6);
    EXPECT_FALSE(panel->active_self());
    game_seconds(0.2);
    EXPECT_TRUE(panel->active_self());
    EXPECT_EQ(world.time().time_scale, 1);
}

TEST_F(JungleSceneTest, PanelStepsWaitForTheirSceneToBeShown) {
    // A man whose scene is hidden falls without a panel.
    engine::Object* scene = engine::create_object("Scene");
    engine::Object* man = engine::create_object("Man", scene);
    man->add_component<engine::Animator>();
    auto* things = man->add_component<ManThings>();
    // Lets the man's components run for a frame while the scene is visible, before it is hidden.
    frames(1);
    scene->set_active(false);
    // Called directly, because a bound step can still arrive after its scene has been hidden.
    things->Fall();
    game_seconds(3);
    EXPECT_FALSE(panel->active_self());

    // An accident scene hidden before its accident shows no panel either.
    engine::Object* croco = engine::instantiate("CrocoAccidentScene");
    frames(1);
    croco->set_active(false);
    croco->get_component<CrocoAccidentScene>()->Complete();
    game_seconds(3);
    EXPECT_FALSE(panel->active_self());
    // The counterpart of the check above: once the scene is shown, the same call brings up the
    // panel within 2.1 s, so the 3 s wait was long enough to have caught it.
    croco->set_active(true);
    croco->get_component<CrocoAccidentScene>()->Complete();
    game_seconds(2.1);
    EXPECT_TRUE(panel->active_self());
}

} // namespace
