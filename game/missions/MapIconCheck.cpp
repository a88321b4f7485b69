// Resets the map icon's size.
#include "game/missions/MapIconCheck.h"

#include "engine/fx/minimap_marker.h"

// Sets the minimap marker's size back to 1 on disable and on destroy, and does nothing without a
// marker.
void MapIconCheck::on_disable() { ResetIcon(); }

void MapIconCheck::on_destroy() { ResetIcon(); }

void MapIconCheck::ResetIcon() {
    if (auto* icon = get_component<engine::MinimapMarker>()) icon->size = 1;
}
