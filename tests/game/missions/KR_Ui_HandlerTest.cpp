// Level success through the panel handler: the unlock rule decides what is stored, the
// controls go away only on an unlock, and the success panel follows 3 s of loading panel.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/storage/scratch_prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

namespace {

namespace prefs = engine::prefs;

// Drives the panel handler on one object that carries both it and a disabled mission controller. A
// success call works at once on the level clock, the stored lock and coins, the controls and the
// loading panel, and the result panel comes later on game time; the tests therefore call, look,
// step time and look again. The first outcome of a level holds: whichever of success and failure
// is reported second changes nothing.
class PanelsTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world.begin_build();
        engine::Object* manager = engine::create_object("GameManager");
        game = manager->add_component<KR_GameManager>();
        game->set_enabled(false);  // level start is not under test
        panels = manager->add_component<KR_Ui_Handler>();
        panels->game = game;
        // These four start hidden, so one found active later was shown by the handler.
        for (auto* field : {&panels->Complete_Pannel, &panels->Fail_Pannel, &panels->Pause_Pannel,
                            &panels->Loadingpanal})
            *field = Hidden("panel");
        panels->rccconves = engine::create_object("rccconves");
        panels->Banner = engine::create_object("Banner");
        // The controls start shown, the opposite of what a finished level is expected to leave.
        game->PlayerCanvas = engine::create_object("PlayerCanvas");
        game->VehicleCanvas = engine::create_object("VehicleCanvas");
        game->VehicleMinimap = engine::create_object("VehicleMinimap");
        game->Player = engine::create_object("Player");
        world.end_build();
    }
    // TimeCount is static, and some tests end with it set; without the reset the next test would
    // begin with a running clock.
    void TearDown() override { LevelClock::reset(); }

    engine::Object* Hidden(const char* name) {
        engine::Object* o = engine::create_object(name);
        o->set_active(false);
        return o;
    }

    ScratchPrefs scratch;
    KR_GameManager* game = nullptr;
    KR_Ui_Handler* panels = nullptr;
};

// One row of the unlock rule: the level finished, the lock stored before and after, and the coins
// that 500 turn into. In mode 2 levelCount starts at 10 while the lock starts at 0, so level 13 is
// held against lock 3.
struct Completion {
    const char* name;
    int mode;
    int levelCount;
    int lockBefore;
    int lockAfter;
    int coinsAfter;
};

// Joins the rows to the panel scene, so each row gets a freshly built world.
class LevelSuccess : public PanelsTest, public ::testing::WithParamInterface<Completion> {};

TEST_P(LevelSuccess, AppliesTheUnlockRule) {
    const Completion& c = GetParam();
    // The two modes keep separate locks, so the row's own key must be the one both written and
    // read back.
    const std::string_view lockKey = c.mode == 1 ? PrefKeys::LevelLock : PrefKeys::LevelLock2;
    prefs::set_int(PrefKeys::Mode, c.mode);
    prefs::set_int(lockKey, c.lockBefore);
    prefs::set_int(PrefKeys::Coins, 500);
    game->LevelCount = c.levelCount;
    LevelClock::TimeCount = true;

    panels->GameCompleted();

    EXPECT_FALSE(LevelClock::TimeCount);
    EXPECT_EQ(prefs::get_int(lockKey), c.lockAfter);
    EXPECT_EQ(prefs::get_int(PrefKeys::Coins), c.coinsAfter);
    // A moved lock is the sign of an unlock. PlayerCanvas goes away only then, while the vehicle
    // canvas and minimap are expected to go in every row.
    const bool unlocked = c.lockAfter != c.lockBefore;
    EXPECT_EQ(game->PlayerCanvas->active_self(), !unlocked);
    EXPECT_FALSE(game->VehicleCanvas->active_self());
    EXPECT_FALSE(game->VehicleMinimap->active_self());
    EXPECT_TRUE(panels->Loadingpanal->active_self());
    // 2.9 s and then 0.2 s more put one look on each side of the 3 s wait.
    game_seconds(2.9);
    EXPECT_FALSE(panels->Complete_Pannel->active_self());
    game_seconds(0.2);
    EXPECT_FALSE(panels->Loadingpanal->active_self());
    EXPECT_TRUE(panels->Complete_Pannel->active_self());
}

// An unlock needs the finished level to equal the lock; it adds 1 to the lock and 1800 coins, so
// 500 becomes 2300. Level 3 against lock 5 is a replay, and 13 against lock 2 is ahead of it, so
// neither pays. Level 9 matches its lock but is the last of mode 1, so the lock stays at 9 and the
// coins at 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSuccess,
    ::testing::Values(Completion{"CityHighestUnlocked", 1, 8, 8, 9, 2300},
                      Completion{"CityLastLevel", 1, 9, 9, 9, 500},
                      Completion{"CityReplay", 1, 3, 5, 5, 500},
                      Completion{"JungleHighestUnlocked", 2, 13, 3, 4, 2300},
                      Completion{"JungleAheadOfLock", 2, 13, 2, 2, 500},
                      Completion{"JungleFirstLevel", 2, 10, 0, 1, 2300}),
    [](const auto& info) { return info.param.name; });

// Mode 0 is neither of the two modes with a lock. Coins are not set beforehand, so reading 0 means
// that none were paid.
TEST_F(PanelsTest, UnknownModeStoresNothingAndShowsNothing) {
    prefs::set_int(PrefKeys::Mode, 0);
    panels->GameCompleted();
    EXPECT_EQ(prefs::get_int(PrefKeys::Coins), 0);
    EXPECT_FALSE(panels->Loadingpanal->active_self());
}

// Level 2 against lock 2 would normally unlock and pay, so the unchanged lock and coins show that
// the late success was dropped and not merely hidden behind the fail panel.
TEST_F(PanelsTest, AFailedLevelCannotThenSucceed) {
    prefs::set_int(PrefKeys::Mode, 1);
    game->LevelCount = 2;
    prefs::set_int(PrefKeys::LevelLock, 2);
    panels->GameFail();
    // The ambulance rolls into the hospital while the fail panel loads.
    panels->GameCompleted();
    game_seconds(3.1);
    EXPECT_TRUE(panels->Fail_Pannel->active_self());
    EXPECT_FALSE(panels->Complete_Pannel->active_self());
    EXPECT_EQ(prefs::get_int(PrefKeys::LevelLock), 2);
    EXPECT_EQ(prefs::get_int(PrefKeys::Coins), 0);
}

// The same rule in the other order. Both panels would be due within the 3.1 s, so a failure that
// got through would show by then.
TEST_F(PanelsTest, ASucceededLevelCannotThenFail) {
    prefs::set_int(PrefKeys::Mode, 1);
    panels->GameCompleted();
    panels->GameFail();
    game_seconds(3.1);
    EXPECT_TRUE(panels->Complete_Pannel->active_self());
    EXPECT_FALSE(panels->Fail_Pannel->active_self());
}

TEST_F(PanelsTest, RescuePauseStopsTheClockButNotTheWorld) {
    prefs::set_int(PrefKeys::Mode, 1);
    LevelClock::TimeCount = true;
    panels->GamePause();
    EXPECT_FALSE(LevelClock::TimeCount);
    // The scale has to stay 1 because the pause panel arrives after 3 s of game time, which a
    // scale of 0 would hold back for good.
    EXPECT_EQ(world.time().time_scale, 1);
    game_seconds(3.05);
    EXPECT_TRUE(panels->Pause_Pannel->active_self());
    panels->Resume();
    EXPECT_TRUE(LevelClock::TimeCount);
    EXPECT_FALSE(panels->Pause_Pannel->active_self());
    EXPECT_FALSE(panels->rccconves->active_self());
}

}  // namespace
