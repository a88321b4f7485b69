// Marks its object to survive scene loads.
#include "game/scenes/DontDestroy.h"

#include "engine/core/world.h"

void DontDestroy::start() {
    engine::world().dont_destroy_on_load(&object());
}
