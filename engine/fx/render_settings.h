// Scene-wide render settings the window reads: the sky material and the ambient light.
#pragma once

#include "engine/fx/material.h"

namespace engine {

struct RenderSettings {
    MaterialRef skybox;
    Color ambient{0.2, 0.2, 0.2, 1};
};

// The settings of the running game (one for the process, as there is one window).
RenderSettings& render_settings();

}  // namespace engine
