// Where the game finds its content, its streaming assets and its persistent data folder.
#pragma once

#include <filesystem>

namespace engine {

// The content folder (level tables, build settings, streaming assets); defaults to the
// source tree's content/ so a build runs in place.
const std::filesystem::path& content_dir();
void set_content_dir(std::filesystem::path dir);

// Streaming assets: content/streaming unless the runner's --streaming replaces it.
const std::filesystem::path& streaming_assets_path();
void set_streaming_assets_path(std::filesystem::path dir);

// The persistent data folder: --data DIR, default $XDG_DATA_HOME/rescuebot
// (or ~/.local/share/rescuebot).
const std::filesystem::path& persistent_data_path();
void set_persistent_data_path(std::filesystem::path dir);

}  // namespace engine
