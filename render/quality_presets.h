// What the renderer draws at each of the engine's quality levels. The probe sets the level
// from the measured frame rate, so each step down must really lighten a slow machine's frame.
#pragma once

#include <algorithm>

#include "engine/platform/bridge.h"

namespace render {

struct QualityPreset {
    int shadow_map_size;   // texels a side; 0 draws no shadows
    int shadow_taps;       // filtered comparisons a pixel makes: 1, or 4 for softer edges
    float draw_distance;   // metres; the camera's far clip caps it, and fog reaches it
    float particle_share;  // of each system's live particles
    int lights;            // point and spot lights, nearest the camera first
    float render_scale;    // of the window's pixels along each side
    bool smooth_upscale;   // a lowered frame is filtered as it is scaled up; else its pixels are repeated
    bool depth_pass;       // depth first, so only the nearest surface is lit; dearer than what it saves
                           // when lighting is cheap
};

// Level  shadows      filter  distance  particles  lights  scale  scaled up       depth pass
//   0    none         -        120 m      25 %       0     1/2    pixels doubled  no
//   1    1024 texels  1 tap    250 m      50 %       1     3/4    filtered        yes
//   2    1024 texels  1 tap    500 m      75 %       2     1      -               yes
//   3    1024 texels  4 taps   camera    100 %       4     1      -               yes
// Doubling pixels costs a software rasterizer a fraction of filtering a whole window's worth.
inline constexpr QualityPreset kQualityPresets[4] = {
    {0, 1, 120, 0.25f, 0, 0.5f, false, false},
    {1024, 1, 250, 0.5f, 1, 0.75f, true, true},
    {1024, 1, 500, 0.75f, 2, 1, true, true},
    {1024, 4, 1e9f, 1, 4, 1, true, true},
};

inline const QualityPreset& quality_preset(int level) { return kQualityPresets[std::clamp(level, 0, 3)]; }
inline const QualityPreset& current_quality_preset() { return quality_preset(engine::quality_level()); }

}  // namespace render
