// Files the game writes into its data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes the bytes to a temporary file beside `file`, flushes them to the disk and renames the
// temporary over `file`: a crash or a kill leaves either no file under that name or the whole
// one. The temporary's name is `file` + ".part". False, with the reason, when it fails; then
// nothing is left behind.
bool write_file_atomically(const std::filesystem::path& file, std::string_view bytes,
                           std::string* why = nullptr);

}  // namespace engine
