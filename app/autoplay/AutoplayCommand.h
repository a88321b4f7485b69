// `rescuebot autoplay`: the level bot plays the chosen levels one after the other, headless,
// with a line per level and a closing "N passed, N failed".
#pragma once

#include <ostream>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/LevelRun.h"

namespace autoplay {

// Plays every requested level, writing each level's line to `out` as it ends. Throws
// std::runtime_error when the data folder or the trace cannot be written.
std::vector<LevelResult> PlayCampaign(const AutoplayOptions& options, std::ostream& out);

// The command: 0 when every level passed, 1 when one failed, 2 when the data folder or the
// trace cannot be written.
int Autoplay(const AutoplayOptions& options);

}  // namespace autoplay
