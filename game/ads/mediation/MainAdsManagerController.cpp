#include "game/ads/mediation/MainAdsManagerController.h"

#include "engine/core/world.h"

void MainAdsManagerController::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}
