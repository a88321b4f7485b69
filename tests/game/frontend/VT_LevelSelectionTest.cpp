// Level lists: the unlocked range and pulse per mode, the level press with its pending scene
// change, the highlight entries and the chosen-level event.
#include "game/frontend/VT_LevelSelection.h"

#include <gtest/gtest.h>

#include "engine/tween/scale_pulse.h"
#include "engine/ui/ui.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

// The children of each level button are read by position: 0 caption, 1 highlight, 2 lock, 3 chosen
// mark. Locked and Chosen depend on that order, so a child added in SetUp must go after them.
class VT_LevelSelectionTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        selection = make("LevelSelection")->add_component<VT_LevelSelection>();
        // One list serves all modes: mode 2 starts at index 10 and mode 3 at index 20, so level 14
        // of mode 3 is the last button, 34.
        for (int i = 0; i < 35; ++i) {
            engine::Object* b = make("Level" + std::to_string(i));
            make("Caption", b);
            selection->buttonHighlights.push_back(make("Highlight", b));
            make("Lock", b);
            make("Chosen", b);
            b->add_component<engine::ScalePulse>()->set_enabled(false);
            selection->Levels.push_back(b);
        }
        // The highlight list is shorter than the level list, with ten entries for each of the
        // three modes. The last five highlight objects still exist but are no longer listed.
        selection->buttonHighlights.resize(30);
        selection->loading = make("loading", nullptr, false);
        selection->coinsText = make("coinsText")->add_component<engine::Text>();
    }
    bool Locked(int i) const { return selection->Levels[i]->transform().child(2)->object().active_self(); }
    bool Chosen(int i) const { return selection->Levels[i]->transform().child(3)->object().active_self(); }
    bool Pulsing(int i) const { return selection->Levels[i]->get_component<engine::ScalePulse>()->is_enabled(); }

    VT_LevelSelection* selection = nullptr;
};

// A stored lock of 11 opens indexes 20 to 31, since 20 + 11 = 31 is included, and 32 to 34 stay
// locked. The current level 14 pulses at index 34 regardless of its lock.
TEST_F(VT_LevelSelectionTest, StuntLockStopsAtElevenAndTheCurrentLevelPulsesEvenWhenLocked) {
    prefs::set_int(PrefKeys::Mode, 3);
    prefs::set_int(PrefKeys::LevelLock3, 11);
    prefs::set_int(PrefKeys::CurrentLevel3, 14);
    selection->LevelsUnlocked();
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE("list index " + std::to_string(i));
        EXPECT_EQ(Locked(i), i < 20 || i > 31);
        EXPECT_EQ(Pulsing(i), i == 34);
    }
}

// With nothing stored, the lock and the current level both act as 0, so index 10 alone is open and
// pulsing.
TEST_F(VT_LevelSelectionTest, FreshInstallOpensOnlyLevelZeroOfTheMode) {
    prefs::set_int(PrefKeys::Mode, 2);
    selection->LevelsUnlocked();
    for (int i = 0; i < 35; ++i) EXPECT_EQ(Locked(i), i != 10) << "list index " << i;
    EXPECT_TRUE(Pulsing(10));
}

// No lock value is stored, so level 1 is closed. Four seconds outlast the three-second scene
// change, which shows that none was started.
TEST_F(VT_LevelSelectionTest, LockedLevelPressChangesNothing) {
    prefs::set_int(PrefKeys::Mode, 1);
    selection->Level_Selection(1);
    game_seconds(4);
    EXPECT_FALSE(prefs::has_key(PrefKeys::CurrentLevel));
    EXPECT_FALSE(selection->loading->active_self());
    EXPECT_TRUE(Chosen(0));  // the marks stay as they were
    EXPECT_TRUE(sdk::analytics::sent_events().empty());
    EXPECT_TRUE(loaded.empty());
}

// The second press replaces the stored level and the chosen mark but does not restart the wait.
// Counted from the first press, nothing has loaded at 2.9 s and scene 3 has at 3.1 s.
TEST_F(VT_LevelSelectionTest, PressesWhileTheChangeIsPendingRestoreTheLevelAndLoadOnce) {
    prefs::set_int(PrefKeys::Mode, 2);
    prefs::set_int(PrefKeys::LevelLock2, 5);
    selection->Level_Selection(3);
    game_seconds(1.5);
    selection->Level_Selection(5);
    EXPECT_EQ(prefs::get_int(PrefKeys::CurrentLevel2), 5);
    EXPECT_FALSE(Chosen(13));
    EXPECT_TRUE(Chosen(15));
    // The events carry the list index, not the level within the mode: 10 + 3 and 10 + 5.
    EXPECT_EQ(sdk::analytics::sent_events(),
              (std::vector<std::string>{"Selected_Level13", "Selected_Level15"}));
    game_seconds(1.4);
    EXPECT_TRUE(loaded.empty());
    game_seconds(0.2);
    EXPECT_EQ(loaded, std::vector<int>{3});
    // A second change started by the press at 1.5 s would come at 4.5 s, so this wait would catch
    // it.
    game_seconds(3);
    EXPECT_EQ(loaded, std::vector<int>{3});
}

// Level 12 matches none of the ten entries, so entries 20 to 29 all go dark while the other modes'
// stay lit. Level 4 then lights entry 20 + 4 = 24.
TEST_F(VT_LevelSelectionTest, HighlightsDriveOnlyTheTenEntriesOfTheMode) {
    prefs::set_int(PrefKeys::Mode, 3);
    selection->ButtonHighlighters(12);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(selection->buttonHighlights[i]->active_self(), i < 20) << "entry " << i;
    selection->ButtonHighlighters(4);
    for (int i = 20; i < 30; ++i) EXPECT_EQ(selection->buttonHighlights[i]->active_self(), i == 24);
}

// The locks and highlights stay as SetUp left them, active, and the press neither shows the
// loading panel nor reports an error.
TEST_F(VT_LevelSelectionTest, UnknownModeIgnoresEverything) {
    prefs::set_int(PrefKeys::Mode, 0);
    selection->LevelsUnlocked();
    selection->ButtonHighlighters(0);
    selection->Level_Selection(0);
    EXPECT_TRUE(Locked(0));
    EXPECT_TRUE(selection->buttonHighlights[0]->active_self());
    EXPECT_FALSE(selection->loading->active_self());
    EXPECT_TRUE(errors().empty());
}

}  // namespace
