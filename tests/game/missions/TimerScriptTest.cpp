// The level timer: it takes the stored level's limit, counts only while the level clock runs,
// and fails the level when it reaches zero (at once for a limit of 0).
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/storage/scratch_prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/missions/TimerScript.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

namespace {

// Runs the timer from the stored level through to the handler's fail path. Build puts the limit
// into the level table before the timer exists and then steps one frame; after that the tests
// switch the shared LevelClock on and off. An active loading panel is the sign that the level has
// failed, since the handler shows it as soon as the timer runs out.
class TimerTest : public testing_support::WorldTest {
protected:
    void Build(float limit) {
        engine::prefs::set_int(PrefKeys::Mode, 2);
        // Mode 2 levels begin at table entry 10, so the stored 4 selects entry 14, the one that is
        // given the limit.
        engine::prefs::set_int(PrefKeys::CurrentLevel2, 4);
        world.begin_build();
        engine::Object* manager = engine::create_object("GameManager");
        game = manager->add_component<KR_GameManager>();
        game->set_enabled(false);
        game->_ambulanceLevels.resize(20);
        game->_ambulanceLevels[14].Timer = limit;
        for (auto* field : {&game->PlayerCanvas, &game->VehicleCanvas, &game->VehicleMinimap})
            *field = engine::create_object("control");
        panels = manager->add_component<KR_Ui_Handler>();
        panels->game = game;
        panels->Loadingpanal = engine::create_object("Loadingpanal");
        panels->Loadingpanal->set_active(false);
        panels->Fail_Pannel = engine::create_object("Fail_Pannel");
        panels->Banner = engine::create_object("Banner");
        timer = engine::create_object("timer")->add_component<TimerScript>();
        timer->timerText = engine::create_object("timerText")->add_component<engine::Text>();
        world.end_build();
        // One frame lets the timer start and read its limit while the clock is still off.
        frames(1);
    }
    // TimeCount is static, so a clock left running would carry over into the next test.
    void TearDown() override { LevelClock::reset(); }

    ScratchPrefs scratch;
    KR_GameManager* game = nullptr;
    KR_Ui_Handler* panels = nullptr;
    TimerScript* timer = nullptr;
};

TEST_F(TimerTest, CountsTheStoredLevelsLimitOnlyWhileTheClockRuns) {
    Build(30);
    EXPECT_FLOAT_EQ(timer->timeCount, 30);
    game_seconds(5);
    EXPECT_FLOAT_EQ(timer->timeCount, 30);
    LevelClock::TimeCount = true;
    game_seconds(2);
    // The tolerance allows for time passing in whole frames.
    EXPECT_NEAR(timer->timeCount, 28, 0.02);
    EXPECT_EQ(timer->timerText->text, "28");
    LevelClock::TimeCount = false;
    // Another 5 s with the clock off must leave the count at 28, as the 5 s before the clock
    // started left it at 30.
    game_seconds(5);
    EXPECT_NEAR(timer->timeCount, 28, 0.02);
    EXPECT_FALSE(panels->Loadingpanal->active_self());
}

TEST_F(TimerTest, ZeroLimitFailsOnTheFirstFrameOfPlay) {
    Build(0);
    // Build's frame has passed with nothing left to count, yet the level stands: the timer does
    // not fail it before the clock runs.
    EXPECT_FALSE(panels->Loadingpanal->active_self());
    LevelClock::TimeCount = true;
    frames(1);
    EXPECT_TRUE(panels->Loadingpanal->active_self());
    // Failing also stops the clock that the test had just started.
    EXPECT_FALSE(LevelClock::TimeCount);
}

}  // namespace
