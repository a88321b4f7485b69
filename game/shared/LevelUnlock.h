// The unlock rule applied on every level success: completing the highest unlocked level of a
// mode unlocks the next one and pays the unlock reward, as long as the mode's lock may still
// rise. Replaying an earlier level changes nothing.
#pragma once

namespace LevelUnlock {

inline constexpr int UnlockReward = 1800;

// Each returns whether the mode's lock was raised (and "Coins" with it).
// `levelCount`: the mission controller's level index, 0 to 9.
bool UnlockCityLevel(int levelCount);
// `levelCount`: the mission controller's level index, 10 to 19.
bool UnlockJungleLevel(int levelCount);
// `stuntLevel`: the stunt level index, 0 to 14; the lock stops at 11.
bool UnlockStuntLevel(int stuntLevel);

} // namespace LevelUnlock
