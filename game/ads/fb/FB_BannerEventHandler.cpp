#include "game/ads/fb/FB_BannerEventHandler.h"

#include "engine/core/world.h"

void FB_BannerEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}
