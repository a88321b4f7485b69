// The coin store: one instance at a time, found or made on demand, and adds to the balances.
#include "game/frontend/PlayerPrefManager.h"

#include <gtest/gtest.h>

#include "game/frontend/FrontendTestSupport.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

using PlayerPrefManagerTest = FrontendTest;

TEST_F(PlayerPrefManagerTest, SecondInstanceDestroysItself) {
    auto* first = make("First")->add_component<PlayerPrefManager>();
    // A Ref compares equal to nullptr once its object is destroyed, so it can be checked after the
    // frame, where a raw pointer would dangle.
    const engine::Ref<engine::Object> second = make("Second");
    second->add_component<PlayerPrefManager>();
    frames(1);
    EXPECT_EQ(PlayerPrefManager::Instance(), first);
    EXPECT_EQ(second, nullptr) << "the second object is gone";
}

// The second call must return the object the first one made. The reason is logged at creation, and
// the start-up line follows as the newest entry after one frame.
TEST_F(PlayerPrefManagerTest, InstanceWithNoneMakesABareOneAndLogsWhy) {
    PlayerPrefManager* made = PlayerPrefManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(PlayerPrefManager::Instance(), made);
    bool logged = false;
    for (auto& l : engine::log_lines()) logged |= l.text.find("no PlayerPrefManager") != std::string::npos;
    EXPECT_TRUE(logged);
    frames(1);
    EXPECT_EQ(engine::log_lines().back().text, "initialized PlayerPrefManager");
}

// Rewards are added to what is stored: 100 + 1800 coins give 1900. Gems arrive through both calls,
// 3 with the reward and 4 on their own, giving 7.
TEST_F(PlayerPrefManagerTest, RewardAddsToEachBalance) {
    prefs::set_int(PrefKeys::Coins, 100);
    PlayerPrefManager* m = PlayerPrefManager::Instance();
    m->SetGameReward(1800, 2, 3);
    m->SetGameGems(4);
    EXPECT_EQ(m->GetGameCoins(), 1900);
    EXPECT_EQ(m->GetGameDiamonds(), 2);
    EXPECT_EQ(m->GetGameGems(), 7);
}

}  // namespace
