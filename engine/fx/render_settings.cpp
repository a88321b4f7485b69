/*
 * Built on the first call and shared by every later one.
 */
#include "engine/fx/render_settings.h"

namespace engine {

RenderSettings& render_settings() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
