// Stunt mode shows the ramps and the stunt sky; the rescue modes run the mission controller.
#include "game/missions/CheckForMode.h"

#include "engine/fx/render_settings.h"
#include "engine/storage/prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/shared/PrefKeys.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (auto& o : objects) o->set_active(active);
}

}  // namespace

void CheckForMode::start() {
    const bool stunt = engine::prefs::get_int(PrefKeys::Mode) == 3;
    SetAll(megaRampThings, stunt);
    SetAll(cityJungle, !stunt);
    if (stunt) {
        pauseBt->set_active(true);
        timer->set_active(true);
    } else {
        managerScript->set_enabled(true);
    }
    engine::render_settings().skybox = stunt ? stuntSky : rescueSky;
}
