// The command line of `rescuebot autoplay`: which modes and levels the bot plays, the data
// folder, whether it skips cut scenes, the trace file, and the share of each level's time
// limit a success may use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

namespace autoplay {

// A level as the front end starts it: "Mode" 1 (City), 2 (Jungle) or 3 (Stunt) and the index
// within the mode, 0 to 9 (0 to 14 in Stunt mode).
struct LevelRequest {
    int mode = 1;
    int level = 0;
};

std::string ModeName(int mode);

struct AutoplayOptions {
    std::vector<LevelRequest> levels;
    // None: a fresh temporary folder, so a run never touches the player's saved game.
    std::optional<std::filesystem::path> data;
    bool skip_cutscenes = false;
    std::optional<std::string> trace;
    // A success that used more of its time limit than this counts as failed.
    double time_share = 1;
    bool help = false;
};

using cli::UsageError;

// Declares the options on `app`; the levels are filled in when it has been parsed.
void AddAutoplayOptions(CLI::App& app, AutoplayOptions& o);
// The words after "autoplay". Throws UsageError for an unknown option or a bad value.
AutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args);

}  // namespace autoplay
