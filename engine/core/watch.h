// Watched values: named readings of the game's state ("KR_GameManager.WorkingCount",
// "AdIDs.checkFull_Pause") that the runner's `expect state` compares. Subsystems register
// getters; a getter returns nothing when its instance does not exist.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using WatchGetter = std::function<std::optional<std::string>()>;

void watch_value(std::string name, WatchGetter getter);
// A list reads as its elements joined by commas, and NAME.size as its length.
void watch_list(std::string name,
                std::function<std::optional<std::vector<std::string>>()> getter);
// The reading now; nullopt for an unknown name or a missing instance.
std::optional<std::string> read_watched(const std::string& name);
bool is_watched(const std::string& name);
std::vector<std::string> watched_names();

// How values read: booleans as true / false, numbers in decimal, lists joined by commas.
std::string watch_text(bool v);
std::string watch_text(int v);
std::string watch_text(double v);
std::string watch_text(const std::string& v);
std::string watch_text(const std::vector<std::string>& v);

}  // namespace engine
