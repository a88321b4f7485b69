// One level played by the level bot, headless, in a world of its own: the level is started
// the way the front end starts it (stored mode, level and vehicle, then the level scene) and
// watched from its screens until the success or failure panel shows or it runs out of time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayOptions.h"

namespace runner {
class Trace;
}

namespace autoplay {

struct LevelResult {
    LevelRequest request;
    bool passed = false;
    // "passed", or why it failed and where.
    std::string outcome;
    // Game seconds from play start to the loading panel, and the timer's limit at start.
    std::optional<double> used;
    std::optional<double> limit;
    double game_seconds = 0;  // the whole level, cut scene included
    double wall_seconds = 0;
};

struct PlaySettings {
    std::filesystem::path data;
    bool skip_cutscenes = false;
    double time_share = 1;
    runner::Trace* trace = nullptr;
};

// The gameplay scene's build index.
inline constexpr int LevelScene = 4;
// Game time a level may take beyond its limit before it counts as stuck.
inline constexpr double Overtime = 60;
// Game time allowed before play starts: the cut scene and the call.
inline constexpr double OpeningLimit = 600;

LevelResult PlayLevel(const LevelRequest& request, const PlaySettings& settings);
// The level's line: mode, level, outcome, time used against the limit, wall time.
std::string ResultLine(const LevelResult& result);

}  // namespace autoplay
