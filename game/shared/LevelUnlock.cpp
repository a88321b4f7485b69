// The unlock rule over the stored locks and coin balance.
#include "game/shared/LevelUnlock.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

#include <climits>

namespace LevelUnlock {
namespace {

bool RaiseLock(std::string_view lockKey, int levelInMode, int highestLockThatRises) {
    const int lock = engine::prefs::get_int(lockKey);
    if (levelInMode != lock || lock > highestLockThatRises) return false;
    engine::prefs::set_int(lockKey, lock + 1);
    // A balance already at the top stays there instead of wrapping to a negative value.
    const int coins = engine::prefs::get_int(PrefKeys::Coins);
    engine::prefs::set_int(PrefKeys::Coins,
                           coins > INT_MAX - UnlockReward ? INT_MAX : coins + UnlockReward);
    return true;
}

} // namespace

bool UnlockCityLevel(int levelCount) {
    return RaiseLock(PrefKeys::LevelLock, levelCount, 8);
}

bool UnlockJungleLevel(int levelCount) {
    return RaiseLock(PrefKeys::LevelLock2, levelCount - 10, 8);
}

bool UnlockStuntLevel(int stuntLevel) {
    return RaiseLock(PrefKeys::LevelLock3, stuntLevel, 10);
}

} // namespace LevelUnlock
