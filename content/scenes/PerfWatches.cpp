// The frame-rate probe's readings for the runner's `expect state`: the engine's quality level,
// the probe's average and the far clip of the camera showing now.
#include <optional>
#include <string>

#include "content/scenes/scenes.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/platform/bridge.h"
#include "game/perf/GM_FPS_Decider.h"

namespace content {

void register_perf_watches() {
    engine::watch_value("engine.quality_level",
                        [] { return std::optional<std::string>(engine::watch_text(engine::quality_level())); });
    engine::watch_value("GM_FPS_Decider.average_val", []() -> std::optional<std::string> {
        if (!engine::World::has_current()) return std::nullopt;
        const GM_FPS_Decider* probe = engine::find_object_of_type<GM_FPS_Decider>();
        if (!probe) return std::nullopt;
        return engine::watch_text(probe->average_val);
    });
    engine::watch_value("Camera.far_clip", []() -> std::optional<std::string> {
        if (!engine::World::has_current()) return std::nullopt;
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return std::nullopt;
        return engine::watch_text(cam->far_clip);
    });
}

}  // namespace content
