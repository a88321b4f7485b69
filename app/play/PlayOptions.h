// The options of `rescuebot play`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

namespace play {

struct PlayOptions {
    std::optional<std::string> scene;  // build index or name
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> screenshot;
    double after = 0;  // game seconds before the screenshot
    std::optional<std::filesystem::path> script;
    int width = 1280;
    int height = 720;
    std::optional<int> fps_probe;  // frames per real second, fixed
    bool log = false;  // echo the debug log to stderr too, not only the errors
    bool help = false;  // print the usage and stop
};

// Declares the options on `app`.
void add_play_options(CLI::App& app, PlayOptions& o);
// The words after "play". Throws cli::UsageError naming the bad option.
PlayOptions parse_play_options(const std::vector<std::string>& args);

}  // namespace play
