#include "game/ads/unityad/UnityAdsEventHandler.h"

#include "engine/core/world.h"

void UnityAdsEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}
