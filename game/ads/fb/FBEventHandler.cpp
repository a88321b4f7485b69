#include "game/ads/fb/FBEventHandler.h"

#include "engine/core/world.h"

void FBEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}
