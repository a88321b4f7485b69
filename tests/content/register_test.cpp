// A new run starts with every process-wide static as a fresh process holds it, though nobody
// lists them: each joined the process state where it is declared.
#include <gtest/gtest.h>

#include "content/register.h"
#include "engine/audio/audio_listener.h"
#include "engine/net/reachability.h"
#include "game/analytics/CustomAnalytics.h"
#include "game/frontend/StartImagecontroller.h"
#include "game/scenes/TigerLionFight.h"
#include "game/shared/AdIDs.h"
#include "game/shared/LevelClock.h"

TEST(ProcessStateOfTheGame, ANewRunStartsLikeAFreshProcess) {
    LevelClock::TimeCount = true;
    AdIDs::checkFull_Pause = true;
    AdIDs::Check_AB = false;
    AdIDs::Iconlist = {"icon"};
    CustomAnalytics::ConsentValue = 1;
    StartImagecontroller::firstcount = 1;
    TigerLionFight::secondTurn = true;
    engine::set_internet_reachability(engine::Reachability::not_reachable);
    engine::AudioListener::set_volume(0.25);
    engine::AudioListener::set_paused(true);

    content::reset_process_state();

    EXPECT_FALSE(LevelClock::TimeCount);
    EXPECT_FALSE(AdIDs::checkFull_Pause);
    EXPECT_TRUE(AdIDs::Check_AB);
    EXPECT_TRUE(AdIDs::Iconlist.empty());
    EXPECT_EQ(CustomAnalytics::ConsentValue, -1);
    EXPECT_EQ(StartImagecontroller::firstcount, 0);
    EXPECT_FALSE(TigerLionFight::secondTurn);
    EXPECT_EQ(engine::internet_reachability(), engine::Reachability::local_area_network);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FALSE(engine::AudioListener::paused());
}
