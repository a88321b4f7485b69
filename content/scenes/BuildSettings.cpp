#include "content/scenes/scenes.h"
#include "engine/core/world.h"

namespace content {

void register_scenes() {
    engine::register_scene("RunnerDemo", build_RunnerDemo);
}

}  // namespace content
