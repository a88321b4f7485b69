/*
 * Keeps coins, diamonds and gems as integers in the stored preferences, so the component itself
 * holds no balance. The Set methods add to a balance through Add, while the Get methods read it
 * back. Instance finds or creates the shared component, and awake removes a later duplicate.
 */
#include "game/frontend/PlayerPrefManager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

namespace {

// Reads, then writes the sum: with 100 stored, an amount of 50 leaves 150.
void Add(std::string_view key, int amount) {
    engine::prefs::set_int(key, engine::prefs::get_int(key) + amount);
}

}  // namespace

PlayerPrefManager* PlayerPrefManager::Instance() {
    if (instance) return instance.get();
    try {
        PlayerPrefManager* found = engine::find_object_of_type<PlayerPrefManager>();
        // Thrown only to reach the handler below, which logs the message and builds a replacement.
        if (!found) throw std::runtime_error("no PlayerPrefManager in the loaded scenes");
        instance = found;
    } catch (const std::exception& e) {
        engine::debug_log(e.what());
        instance = engine::create_object("PlayerPrefManager")->add_component<PlayerPrefManager>();
    }
    return instance.get();
}

void PlayerPrefManager::awake() {
    if (instance && instance.get() != this) {
        // Destroys the whole object, not just this component, so anything else attached to it goes
        // too.
        engine::destroy(&object());
        return;
    }
    instance = this;
}

void PlayerPrefManager::start() { engine::debug_log("initialized PlayerPrefManager"); }

void PlayerPrefManager::SetGameCoins(int coins) { Add(PrefKeys::Coins, coins); }
void PlayerPrefManager::SetGameDiamonds(int diamond) { Add(PrefKeys::Diamonds, diamond); }
void PlayerPrefManager::SetGameGems(int Gems) { Add(PrefKeys::Gems, Gems); }

void PlayerPrefManager::SetGameReward(int coins, int diamond, int Gems) {
    SetGameCoins(coins);
    SetGameDiamonds(diamond);
    SetGameGems(Gems);
}

int PlayerPrefManager::GetGameCoins() const { return engine::prefs::get_int(PrefKeys::Coins); }
int PlayerPrefManager::GetGameDiamonds() const { return engine::prefs::get_int(PrefKeys::Diamonds); }
int PlayerPrefManager::GetGameGems() const { return engine::prefs::get_int(PrefKeys::Gems); }
