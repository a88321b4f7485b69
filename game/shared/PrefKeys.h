// The keys of the stored settings: the game's only persisted player state. The strings are the
// stored format and never change; every reader and writer names its key through this table.
#pragma once

#include <string>
#include <string_view>

namespace PrefKeys {

// Mode and level.
inline constexpr std::string_view Mode = "Mode";
inline constexpr std::string_view Mode_Name = "Mode_Name";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view CurrentLevel2 = "CurrentLevel2";
inline constexpr std::string_view CurrentLevel3 = "CurrentLevel3";
inline constexpr std::string_view LevelLock = "LevelLock";
inline constexpr std::string_view LevelLock2 = "LevelLock2";
inline constexpr std::string_view LevelLock3 = "LevelLock3";

// Economy and vehicles.
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Diamonds = "Diamonds";
inline constexpr std::string_view Gems = "Gems";
inline constexpr std::string_view CurrentVehicle = "CurrentVehicle";
inline constexpr std::string_view Car1 = "Car1";
inline constexpr std::string_view Car2 = "Car2";
inline constexpr std::string_view Car3 = "Car3";
inline constexpr std::string_view CurrentStuntCar = "CurrentStuntCar";
// "StuntCar1" to "StuntCar11": stunt car `number` is owned. Car 0 is always owned and has no
// key; a number outside 1 to 11 throws std::out_of_range.
std::string StuntCar(int number);

// Start-up, presentation and device.
inline constexpr std::string_view Consent = "Consent";
inline constexpr std::string_view GDPRConsentAd = "GDPRConsentAd";
inline constexpr std::string_view ConsentValue = "ConsentValue";
inline constexpr std::string_view ModeLock = "ModeLock";
inline constexpr std::string_view CutScenes = "CutScenes";
inline constexpr std::string_view quality_check = "quality_check";
inline constexpr std::string_view GM_FPS_D = "GM_FPS_D";

// Installs the table of stored numbers and their ranges: a hand-edited save with a vehicle 99
// opens vehicle 0, and junk coins read 0 with a log line.
void CheckStoredRanges();

} // namespace PrefKeys
