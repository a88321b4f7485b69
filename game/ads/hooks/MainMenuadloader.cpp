#include "game/ads/hooks/MainMenuadloader.h"

#include "engine/core/assets.h"
#include "game/ads/hooks/AdHookCalls.h"

void MainMenuadloader::on_enable() {
    if (!onetime) {
        // Freeing unused assets is also the collection: nothing else is held for later.
        engine::unload_unused_assets();
        ad_hooks::moment_call(&Adscaller::on_levelselection);
    }
    onetime = false;
}
