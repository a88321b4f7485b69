// A fresh data folder under the system's temporary folder for a run or a bot's campaign,
// removed at the end, so neither ever touches the player's saved game.
#pragma once

#include <filesystem>

namespace runner {

class ScratchFolder {
public:
    ScratchFolder();  // throws std::runtime_error naming the folder and the system's reason
    ~ScratchFolder();  // closes the stored settings first: they live inside
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace runner
