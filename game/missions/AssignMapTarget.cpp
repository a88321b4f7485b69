// The vehicle minimap follows the vehicle that just showed.
#include "game/missions/AssignMapTarget.h"

#include "engine/fx/minimap.h"
#include "engine/storage/prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/shared/PrefKeys.h"

void AssignMapTarget::on_enable() {
    // Vehicles built before the scene's mission controller have nothing to follow yet.
    if (engine::prefs::get_int(PrefKeys::Mode) == 3 || !KR_GameManager::instance) return;
    KR_GameManager::instance->VehicleMinimap->require_component<engine::Minimap>().target = &object();
}
