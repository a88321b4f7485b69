// The mission controller's tables and hold-to-fill task: the drive-off heading per level, the
// music wrap within each mode, and the heart pump that completes only after a full hold.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/storage/scratch_prefs.h"
#include "engine/input/joystick.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/OffWorkingPanel.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

namespace {

// Checks the mission controller from two sides. The per-level tables are static and are queried
// without a world; everything else runs on a controller that SetUp builds disabled, so its frame
// hook runs when a test calls it. The pump tests do that through hold(), which steps the world and
// then calls update(), while the working-panel tests let the world run the panel's own component
// and read the effect from the controller's WorkingCount and text.
TEST(KR_GameManager, DriveHeadingPerLevel) {
    const struct {
        int level;
        std::optional<double> heading;
    } table[] = {{0, 180},  {1, -90}, {2, -90}, {3, 0},    {4, 0},    {5, 180},  {6, -90},
                 {7, 180},  {8, -90}, {9, -90}, {10, -30}, {11, 99},  {12, 80},  {13, 112},
                 {14, 120}, {15, {}}, {16, 90}, {17, {}},  {18, -38}, {19, 68}};
    for (const auto& row : table)
        EXPECT_EQ(KR_GameManager::DriveHeading(row.level), row.heading) << "level " << row.level;
}

// Goes through the same 20 levels as the heading table, so a level wrongly added to the set fails
// just as one left out does.
TEST(KR_GameManager, RobotLevelsAreOneThreeAndSix) {
    for (int level = 0; level < 20; ++level)
        EXPECT_EQ(KR_GameManager::IsRobotLevel(level), level == 1 || level == 3 || level == 6)
            << "level " << level;
}

// Scene with 20 music objects, a player with an animator, the canvases and images the pump uses,
// and level 3 selected with two lines of working text.
class ControllerTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world.begin_build();
        game = engine::create_object("GameManager")->add_component<KR_GameManager>();
        game->set_enabled(false);  // driven by hand, without the level start
        // The tracks start hidden because playing() takes an active object to be the track that is
        // on.
        for (int i = 0; i < 20; ++i) {
            engine::Object* track = engine::create_object("Music" + std::to_string(i));
            track->set_active(false);
            game->Audios.push_back(track);
        }
        game->Player = engine::create_object("Player");
        game->Player->add_component<engine::Animator>();
        game->PlayerCanvas = engine::create_object("PlayerCanvas");
        game->PumpHeartButton = engine::create_object("PumpHeartButton");
        engine::create_object("Joystick", game->PlayerCanvas.get())
            ->add_component<engine::Joystick>();
        game->Workingpannel = engine::create_object("Workingpannel");
        game->Workingpannel->set_active(false);
        game->WorkingText = engine::create_object("WorkingText")->add_component<engine::Text>();
        // Level 3 has no advance script at step 1, so an advance shows its line and no more.
        game->_ambulanceLevels.resize(4);
        game->_ambulanceLevels[3].WorkingText = {"parked", "examine"};
        game->LevelCount = 3;
        game->ParkingImage = engine::create_object("ParkingImage")->add_component<engine::Image>();
        game->ParkingImage->set_fill_amount(0);
        world.end_build();
    }
    // The controller's frame hook, as if it were enabled.
    void hold(double seconds) {
        // Taking 1e-9 off the end keeps rounding in the summed frame times from adding a frame too
        // many: 9.9 s is meant to be 594 frames of 1/60 s.
        const double end = world.time().time + seconds - 1e-9;
        while (world.time().time < end) {
            world.step(1.0 / 60);
            // Comes after the step, so the controller works with the time the step has just
            // reached.
            game->update();
        }
    }
    // Gives the index of the last active track, or -1 when none is on. With tracks 4 and 5 both on
    // it would answer 5, which is why the shuffle test also checks that the old track went off.
    int playing() const {
        int on = -1;
        for (int i = 0; i < 20; ++i)
            if (game->Audios[i]->active_self()) on = i;
        return on;
    }

    ScratchPrefs scratch;
    KR_GameManager* game = nullptr;
};

// Mode 1 turns within tracks 0 to 9 and mode 2 within 10 to 19, so 9 leads back to 0 and 19 to 10,
// while 4 and 12 simply move on by one.
TEST_F(ControllerTest, ShuffleSoundWrapsWithinTheMode) {
    const struct {
        int mode, from, to;
    } cases[] = {{1, 9, 0}, {1, 4, 5}, {2, 19, 10}, {2, 12, 13}};
    for (const auto& c : cases) {
        engine::prefs::set_int(PrefKeys::Mode, c.mode);
        // The cases share one controller, so the track left on by the previous case has to go off
        // first.
        for (auto& track : game->Audios) track->set_active(false);
        game->soundCounter = c.from;
        game->Audios[c.from]->set_active(true);
        game->ShuffleSound();
        EXPECT_EQ(game->soundCounter, c.to) << "mode " << c.mode << " from " << c.from;
        EXPECT_EQ(playing(), c.to);
        EXPECT_FALSE(game->Audios[c.from]->active_self());
    }
}

// The fill grows by a tenth a second. At 9.9 s it is just short of full, and 0.15 s more makes
// 10.05 s, which completes the task.
TEST_F(ControllerTest, PumpCompletesAfterTenSecondsOfHolding) {
    game->PumpHeartFun();
    hold(9.9);
    EXPECT_FALSE(game->Workingpannel->active_self());
    EXPECT_TRUE(game->PumpHeart);
    hold(0.15);
    EXPECT_TRUE(game->Workingpannel->active_self());
    EXPECT_FALSE(game->PumpHeart);
    EXPECT_FALSE(game->PumpHeartButton->active_self());
    EXPECT_FALSE(game->PlayerCanvas->active_self());
    // Completion empties the image again, so a later hold starts from nothing.
    EXPECT_EQ(game->ParkingImage->fill_amount(), 0);
}

// Letting go drops the fill to 0 instead of pausing it. Had the first 6 s been kept, the second 6
// s would make 12 s and open the working panel; instead the fill ends at 0.6.
TEST_F(ControllerTest, PumpReleasedEarlyLosesTheFill) {
    game->PumpHeartFun();
    hold(6);
    game->PumheartFalse();
    EXPECT_EQ(game->ParkingImage->fill_amount(), 0);
    EXPECT_EQ(game->Player->get_component<engine::Animator>()->get_integer("CheckUp"), 3);
    game->PumpHeartFun();
    hold(6);
    EXPECT_FALSE(game->Workingpannel->active_self());
    // One frame adds about 0.0017, so the tolerance of 0.01 allows for several frames either way.
    EXPECT_NEAR(game->ParkingImage->fill_amount(), 0.6, 0.01);
}

TEST_F(ControllerTest, WorkingPanelAdvancesAfterFiveSeconds) {
    game->Workingpannel->add_component<OffWorkingPanel>();
    // The component was added while the panel was hidden, so this showing is what begins its 5 s.
    game->Workingpannel->set_active(true);
    game_seconds(4.9);
    EXPECT_EQ(game->WorkingCount, 0u);
    game_seconds(0.2);
    EXPECT_EQ(game->WorkingCount, 1u);
    EXPECT_FALSE(game->Workingpannel->active_self());
    // The text is entry 1 of level 3's list, picked by the new WorkingCount.
    EXPECT_EQ(game->WorkingText->text, "examine");
}

// The panel is up for 3 s and hidden for 5 s more. That is 8 s in all, so a wait that lived on
// after the hiding would have moved WorkingCount.
TEST_F(ControllerTest, WorkingPanelHiddenEarlyDoesNotAdvance) {
    game->Workingpannel->add_component<OffWorkingPanel>();
    game->Workingpannel->set_active(true);
    game_seconds(3);
    game->Workingpannel->set_active(false);
    game_seconds(5);
    EXPECT_EQ(game->WorkingCount, 0u);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
