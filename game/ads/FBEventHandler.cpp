/*
 * Registers the component as the shared instance that outlives scene loads.
 */
#include "game/ads/FBEventHandler.h"

#include "engine/core/world.h"

void FBEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}
