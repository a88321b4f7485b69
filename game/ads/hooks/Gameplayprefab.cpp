/*
 * Frees unused assets, then asks Adscaller, if it exists, for the banner.
 */
#include "game/ads/hooks/Gameplayprefab.h"

#include "engine/core/assets.h"
#include "game/ads/hooks/AdHookCalls.h"

void Gameplayprefab::awake() {
    engine::unload_unused_assets();
    ad_hooks::banner_call([](Adscaller& a) { a.show_smartbanner(); });
}
