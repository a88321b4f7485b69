// The stunt levels' fixed tables: the opening of every level, the cars of the car choice and
// the bounds on the stored track and car.
#include <gtest/gtest.h>

#include "game/stunt/StuntLevels.h"

namespace {

using StuntLevels::Opening;

TEST(StuntLevelsTest, EveryLevelOpensByItsClass) {
    // The index is the level number, so the order of the entries matters. From level 9 on, each
    // level puts the player straight into the car.
    const Opening expected[15] = {Opening::dive,      Opening::carChoice, Opening::carAtOnce, Opening::dive,
                                  Opening::carChoice, Opening::carAtOnce, Opening::dive,      Opening::dive,
                                  Opening::carChoice, Opening::carAtOnce, Opening::carAtOnce, Opening::carAtOnce,
                                  Opening::carAtOnce, Opening::carAtOnce, Opening::carAtOnce};
    for (int level = 0; level < 15; ++level) EXPECT_EQ(StuntLevels::OpeningOf(level), expected[level]) << level;
}

TEST(StuntLevelsTest, TheChoiceShowsTheTablesCarsOrTheirStandIns) {
    struct Case {
        int level, selected, second, third, thirdPlace;
    };
    // A car that is already selected is not offered again. Level 1 offers cars 1 and 2: with 1
    // selected, car 0 takes the second place; with 2 selected, car 3 takes the third. Level 8
    // offers 5 and 6 by the same rule, so selecting 6 brings in 7.
    const Case cases[] = {
        {1, 0, 1, 2, 4}, {1, 1, 0, 2, 4}, {1, 2, 1, 3, 4},   {1, 11, 1, 2, 4},
        {4, 0, 3, 4, 1}, {4, 3, 0, 4, 1}, {4, 4, 3, 5, 1},
        {8, 6, 5, 7, 4}, {8, 5, 0, 6, 4}, {8, 7, 5, 6, 4},
    };
    for (const Case& c : cases) {
        const auto choice = StuntLevels::CarChoiceOf(c.level, c.selected);
        // Stops here when there is no choice, because the lines below dereference the optional.
        ASSERT_TRUE(choice) << c.level;
        EXPECT_EQ(choice->second.car, c.second) << c.level << " with car " << c.selected;
        EXPECT_EQ(choice->second.place, StuntLevels::SecondCarPlace);
        EXPECT_EQ(choice->third.car, c.third) << c.level << " with car " << c.selected;
        EXPECT_EQ(choice->third.place, c.thirdPlace) << c.level;
    }
    for (int level : {0, 2, 3, 5, 14}) EXPECT_FALSE(StuntLevels::CarChoiceOf(level, 0)) << level;
}

TEST(StuntLevelsTest, StoredNumbersOutsideTheGameOpenTheFirstTrackAndCar) {
    struct Case {
        int stored, level, car;
    };
    // Levels run from 0 to 14 but cars only from 0 to 11, so 12 is kept as a level and falls back
    // to 0 as a car. Negative and large numbers fall back for both.
    const Case cases[] = {{0, 0, 0}, {11, 11, 11}, {12, 12, 0}, {14, 14, 0}, {15, 0, 0}, {-1, 0, 0}, {1000, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StuntLevels::StoredLevel(c.stored), c.level) << c.stored;
        EXPECT_EQ(StuntLevels::StoredCar(c.stored), c.car) << c.stored;
    }
}

}  // namespace
