/*
 * Works out each folder on first request and keeps it, so later changes to the environment have no
 * effect. A setter replaces the kept value, whether or not it was already worked out. The
 * streaming folder is derived from the content folder unless it was set.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

std::optional<std::filesystem::path> g_content, g_streaming, g_data;

std::filesystem::path default_data_dir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "rescuebot";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/rescuebot";
    return std::filesystem::current_path() / "rescuebot-data";
}

}  // namespace

const std::filesystem::path& content_dir() {
    if (!g_content) {
        const char* env = std::getenv("RESCUEBOT_CONTENT");
        g_content = env && *env ? std::filesystem::path(env)
                                : std::filesystem::path(RESCUEBOT_SOURCE_DIR) / "content";
    }
    return *g_content;
}
void set_content_dir(std::filesystem::path dir) { g_content = std::move(dir); }

const std::filesystem::path& streaming_assets_path() {
    // Derived once: a set_content_dir() after this point does not move the streaming folder, so
    // the content folder has to be set first.
    if (!g_streaming) g_streaming = content_dir() / "streaming";
    return *g_streaming;
}
void set_streaming_assets_path(std::filesystem::path dir) { g_streaming = std::move(dir); }

const std::filesystem::path& persistent_data_path() {
    if (!g_data) g_data = default_data_dir();
    return *g_data;
}
void set_persistent_data_path(std::filesystem::path dir) { g_data = std::move(dir); }

}  // namespace engine
