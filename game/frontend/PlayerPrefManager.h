// The coin and currency store: adds to and reads the stored balances. One instance at a time;
// `Instance()` finds or makes one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

class PlayerPrefManager : public engine::Component {
public:
    static inline engine::Instance<PlayerPrefManager> instance;
    static PlayerPrefManager* Instance();

    void awake() override;
    void start() override;

    void SetGameCoins(int coins);
    void SetGameDiamonds(int diamond);
    void SetGameGems(int Gems);
    void SetGameReward(int coins, int diamond, int Gems);
    int GetGameCoins() const;
    int GetGameDiamonds() const;
    int GetGameGems() const;
};
