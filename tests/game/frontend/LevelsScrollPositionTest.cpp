// The level list's opening scroll: by the current City level in City mode, by the Jungle level
// and list in any other mode.
#include "game/frontend/LevelsScrollPosition.h"

#include <gtest/gtest.h>

#include "game/frontend/FrontendTestSupport.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

using LevelsScrollPositionTest = FrontendTest;

// Levels 0 to 3 leave the list at rest, 4 to 7 shift it by -185, and 8 and 9 by -1000. Numbers
// outside that range, here 14 and -1, fall back to 0.
TEST_F(LevelsScrollPositionTest, OffsetByCurrentLevel) {
    const double expected[] = {0, 0, 0, 0, -185, -185, -185, -185, -1000, -1000};
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(LevelsScrollPosition::ScrollOffset(level), expected[level]) << "level " << level;
    EXPECT_EQ(LevelsScrollPosition::ScrollOffset(14), 0);
    EXPECT_EQ(LevelsScrollPosition::ScrollOffset(-1), 0);
}

// Both level keys are stored so that reading the wrong one shows: level 9 would give -1000, while
// Jungle level 7 gives -185. The offset is added to where the list already stands, so x becomes 50
// - 185 = -135 and y keeps its 5.
TEST_F(LevelsScrollPositionTest, StuntModeScrollsTheJungleListByTheJungleLevel) {
    prefs::set_int(PrefKeys::Mode, 3);
    prefs::set_int(PrefKeys::CurrentLevel, 9);
    prefs::set_int(PrefKeys::CurrentLevel2, 7);
    auto* scroll = make("Panel")->add_component<LevelsScrollPosition>();
    scroll->content = make("content");
    scroll->content2 = make("content2");
    scroll->content2->transform().set_position({50, 5, 0});
    frames(1);
    EXPECT_EQ(scroll->content->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(scroll->content2->transform().position(), (engine::Vec3{-135, 5, 0}));
}

// City level 9 moves the City list from 0 to -1000, and the Jungle list has to stay where it was
// made.
TEST_F(LevelsScrollPositionTest, CityModeScrollsTheCityList) {
    prefs::set_int(PrefKeys::Mode, 1);
    prefs::set_int(PrefKeys::CurrentLevel, 9);
    auto* scroll = make("Panel")->add_component<LevelsScrollPosition>();
    scroll->content = make("content");
    scroll->content2 = make("content2");
    frames(1);
    EXPECT_EQ(scroll->content->transform().position().x, -1000);
    EXPECT_EQ(scroll->content2->transform().position().x, 0);
}

}  // namespace
