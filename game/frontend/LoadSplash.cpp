#include "game/frontend/LoadSplash.h"

#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/storage/prefs.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/PrefKeys.h"

void LoadSplash::start() {
    engine::set_time_scale(1);
    if (engine::prefs::get_int(PrefKeys::Consent) == 1) {
        MainMenu();
        return;
    }
    // Stored before any press, so a first run closed on the notice skips it next time.
    engine::prefs::set_int(PrefKeys::Consent, 1);
}

void LoadSplash::MainMenu() {
    consent->set_active(false);
    invoke(&LoadSplash::NextScene, 4);
}

void LoadSplash::NextScene() { engine::world().load_scene(1); }

void LoadSplash::PrivacyPolicy() { engine::open_url(BuildSettings::get().privacy_policy_url); }
