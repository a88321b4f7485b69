// The mode screen: the first opening stores mode 1, the first mode press wins until the screen
// is enabled again, and every SetMode call stores its name.
#include "game/frontend/VT_ModeSelection.h"

#include <gtest/gtest.h>

#include "game/frontend/FrontendTestSupport.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

class VT_ModeSelectionTest : public FrontendTest {
protected:
    // The screen is built inactive, so its lists and buttons are set before it is first enabled.
    // Tests open it with set_active(true), which is where the enabling code runs.
    VT_ModeSelection* Screen() {
        auto* m = make("Modes", nullptr, false)->add_component<VT_ModeSelection>();
        for (int i = 0; i < 3; ++i) m->levels.push_back(make("List" + std::to_string(i), nullptr, false));
        m->Next_Btn = make("Next_Btn", nullptr, false);
        m->modeSelection = make("modeSelection");
        m->ambulanceLevels = make("ambulanceLevels", nullptr, false);
        return m;
    }
};

// Mode 1 is written on opening when no mode is stored. Enabling the screen again must keep a
// stored 3, so the default may not overwrite a choice.
TEST_F(VT_ModeSelectionTest, FirstOpeningStoresModeOneBeforeAnyPress) {
    auto* m = Screen();
    EXPECT_FALSE(prefs::has_key(PrefKeys::Mode));
    m->object().set_active(true);
    EXPECT_EQ(prefs::get_int(PrefKeys::Mode), 1);
    prefs::set_int(PrefKeys::Mode, 3);
    m->object().set_active(false);
    m->object().set_active(true);
    EXPECT_EQ(prefs::get_int(PrefKeys::Mode), 3);
}

// The name and the mode come in by separate calls. OnClick(2) shows levels[1] and blocks
// OnClick(3), while SetMode is not blocked, so mode 2 ends up stored beside the later name.
// Next_Btn is hidden at first and appears within a second.
TEST_F(VT_ModeSelectionTest, SecondModePressIsIgnoredButItsNameIsStored) {
    auto* m = Screen();
    m->object().set_active(true);
    m->SetMode("Jungle Mode");
    m->OnClick(2);
    m->SetMode("Stunt Mode");
    m->OnClick(3);
    EXPECT_EQ(prefs::get_int(PrefKeys::Mode), 2);
    EXPECT_EQ(prefs::get_string(PrefKeys::Mode_Name), "Stunt Mode");
    EXPECT_TRUE(m->levels[1]->active_self());
    EXPECT_FALSE(m->levels[2]->active_self());
    EXPECT_FALSE(m->Next_Btn->active_self());
    game_seconds(1);
    EXPECT_TRUE(m->Next_Btn->active_self());
    m->NextBtn();
    EXPECT_FALSE(m->modeSelection->active_self());
    EXPECT_TRUE(m->ambulanceLevels->active_self());
    // Enabling the screen again clears pressed, which lets the next mode press count.
    m->object().set_active(false);
    m->object().set_active(true);
    EXPECT_FALSE(m->pressed);
}

// With no progress stored, the lock must stay active and the call must report no error.
TEST_F(VT_ModeSelectionTest, MissionsUnlockedWithNothingStoredTouchesNothing) {
    auto* m = Screen();
    m->locks.push_back(make("Lock0"));
    m->object().set_active(true);
    m->MissionsUnlocked();
    EXPECT_TRUE(m->locks[0]->active_self());
    EXPECT_TRUE(errors().empty());
}

}  // namespace
