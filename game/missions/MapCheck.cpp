// Half a second after showing, the marker follows the vehicle minimap's visibility.
#include "game/missions/MapCheck.h"

#include "engine/fx/minimap_marker.h"
#include "game/missions/KR_GameManager.h"

namespace {
constexpr double kMarkerDelay = 0.5;
}

void MapCheck::on_enable() { invoke(&MapCheck::ShowMarker, kMarkerDelay); }

void MapCheck::ShowMarker() {
    // Stunt tracks and test rigs carry marked objects without a mission controller.
    const KR_GameManager* game = KR_GameManager::instance.get();
    auto* marker = get_component<engine::MinimapMarker>();
    if (marker && game && game->VehicleMinimap->active_in_hierarchy()) marker->set_enabled(true);
}
