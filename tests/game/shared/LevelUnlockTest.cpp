// The unlock rule per mode as a table: which completions raise the lock, and the reward paid.
#include "game/shared/LevelUnlock.h"

#include "engine/storage/scratch_prefs.h"
#include "game/shared/PrefKeys.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

namespace prefs = engine::prefs;

enum class Mode { City, Jungle, Stunt };

// One completion with the state before it and the state it must leave. `raised` is the expected
// return value, which must agree with whether the lock went up.
struct Case {
    const char* name;
    Mode mode;
    int level; // City 0-9 and Jungle 10-19 as the mission controller counts; Stunt 0-14
    int lockBefore;
    int coinsBefore;
    bool raised;
    int lockAfter;
    int coinsAfter;
};

// Maps a mode to the preference that holds its lock, so that one loop can check all three modes.
std::string_view LockKey(Mode mode) {
    switch (mode) {
    case Mode::City:
        return PrefKeys::LevelLock;
    case Mode::Jungle:
        return PrefKeys::LevelLock2;
    case Mode::Stunt:
        return PrefKeys::LevelLock3;
    }
    // Reached only by a value outside the enumeration, as each mode returns above.
    return {};
}

bool Complete(Mode mode, int level) {
    switch (mode) {
    case Mode::City:
        return LevelUnlock::UnlockCityLevel(level);
    case Mode::Jungle:
        return LevelUnlock::UnlockJungleLevel(level);
    case Mode::Stunt:
        return LevelUnlock::UnlockStuntLevel(level);
    }
    return false;
}

TEST(LevelUnlock, CompletingALevelAppliesTheUnlockRule) {
    // A completion counts when the level equals the lock and the lock is below its top, 9 for City
    // and Jungle and 11 for Stunt. It then adds 1 to the lock and pays 1800. Jungle levels are
    // compared after taking off 10, so index 12 fits lock 2. In the last row, adding 1800 to
    // INT_MAX - 10 would overflow, so the balance stops at INT_MAX.
    const std::vector<Case> cases = {
        {"first City level of a fresh install", Mode::City, 0, 0, 0, true, 1, 1800},
        {"highest City level 8", Mode::City, 8, 8, 1800, true, 9, 3600},
        {"last City level at the top lock", Mode::City, 9, 9, 500, false, 9, 500},
        {"City replay", Mode::City, 3, 5, 700, false, 5, 700},
        {"City level above the lock", Mode::City, 6, 5, 0, false, 5, 0},
        {"Jungle index 12 at lock 2", Mode::Jungle, 12, 2, 0, true, 3, 1800},
        {"Jungle index 13 at lock 3", Mode::Jungle, 13, 3, 100, true, 4, 1900},
        {"Jungle index 13 at lock 2", Mode::Jungle, 13, 2, 100, false, 2, 100},
        {"Jungle index within the mode is not the controller's", Mode::Jungle, 2, 2, 0, false, 2,
         0},
        {"Jungle index 18 at lock 8", Mode::Jungle, 18, 8, 0, true, 9, 1800},
        {"last Jungle level at the top lock", Mode::Jungle, 19, 9, 0, false, 9, 0},
        {"Stunt level 0", Mode::Stunt, 0, 0, 0, true, 1, 1800},
        {"Stunt level 10 raises the lock to its top", Mode::Stunt, 10, 10, 0, true, 11, 1800},
        {"Stunt lock never passes 11", Mode::Stunt, 11, 11, 0, false, 11, 0},
        {"Stunt level 14 reached through Next", Mode::Stunt, 14, 11, 0, false, 11, 0},
        {"Stunt replay", Mode::Stunt, 4, 7, 50, false, 7, 50},
        {"a balance at the top stays there", Mode::City, 2, 2, INT_MAX - 10, true, 3, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so no lock or balance carries over. The has_key check below
        // depends on this.
        ScratchPrefs scratch;
        prefs::set_int(LockKey(c.mode), c.lockBefore);
        prefs::set_int(PrefKeys::Coins, c.coinsBefore);

        EXPECT_EQ(Complete(c.mode, c.level), c.raised);
        EXPECT_EQ(prefs::get_int(LockKey(c.mode)), c.lockAfter);
        EXPECT_EQ(prefs::get_int(PrefKeys::Coins), c.coinsAfter);
        // Only this mode's lock was written above, so finding another mode's key would mean that a
        // completion had touched the wrong lock.
        for (Mode other : {Mode::City, Mode::Jungle, Mode::Stunt}) {
            if (other == c.mode) continue;
            EXPECT_FALSE(prefs::has_key(LockKey(other)));
        }
    }
}

TEST(LevelUnlock, AFreshInstallUnlocksStepByStepWithOneRewardEach) {
    ScratchPrefs scratch;
    // Ten levels are completed but only nine raise the lock: level 9 meets the top lock of 9 and
    // pays nothing. That leaves 9 times 1800, or 16200 coins, even with each level completed
    // twice.
    for (int level = 0; level <= 9; ++level) {
        LevelUnlock::UnlockCityLevel(level);
        LevelUnlock::UnlockCityLevel(level); // the replay pays nothing
    }
    EXPECT_EQ(prefs::get_int(PrefKeys::LevelLock), 9);
    EXPECT_EQ(prefs::get_int(PrefKeys::Coins), 9 * 1800);
}

TEST(PrefKeys, StuntCarKeysAreNumberedOneToEleven) {
    EXPECT_EQ(PrefKeys::StuntCar(1), "StuntCar1");
    EXPECT_EQ(PrefKeys::StuntCar(10), "StuntCar10");
    EXPECT_EQ(PrefKeys::StuntCar(11), "StuntCar11");
    // 0 and 12 are the nearest numbers outside the range. They must throw rather than produce a
    // key that no car has.
    EXPECT_THROW(PrefKeys::StuntCar(0), std::out_of_range);
    EXPECT_THROW(PrefKeys::StuntCar(12), std::out_of_range);
}

} // namespace
