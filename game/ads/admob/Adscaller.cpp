#include "game/ads/admob/Adscaller.h"

#include "engine/core/world.h"

void Adscaller::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}
