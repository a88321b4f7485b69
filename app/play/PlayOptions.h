// The options of `rescuebot play`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace play {

struct PlayOptions {
    std::optional<std::string> scene;  // build index or name
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> screenshot;
    double after = 0;  // game seconds before the screenshot
    std::optional<std::filesystem::path> script;
    int width = 1280;
    int height = 720;
    bool help = false;  // print the usage and stop
};

// Throws std::invalid_argument naming the bad option.
PlayOptions parse_play_options(int argc, char** argv);

inline constexpr const char* kPlayUsage =
    "usage: rescuebot play [--scene N] [--data DIR] [--screenshot FILE --after SECONDS] "
    "[--script FILE] [--size WxH]\n";

}  // namespace play
