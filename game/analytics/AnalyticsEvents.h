// Every analytics event text the game sends, and the one way to send them: only while the
// analytics switch AdIDs::Check_Firebase is on, read at the moment of sending. Texts are plain
// concatenations; numbers are decimal.
#pragma once

#include <string>
#include <string_view>

namespace AnalyticsEvents {

// Sends `text` to the analytics service when AdIDs::Check_Firebase is on; nothing otherwise.
// A failure of the service reaches the caller.
void Send(std::string_view text);

// Main menu and selection screens.
inline constexpr std::string_view MainMenu_Started = "MainMenu_Started";
inline constexpr std::string_view MainMenu_Exit = "MainMenu_Exit";
inline constexpr std::string_view MainMenu_Exit_No = "MainMenu_Exit_No";
inline constexpr std::string_view MainMenu_Exit_Yes = "MainMenu_Exit_Yes";
inline constexpr std::string_view ModeSelection_Back = "ModeSelection_Back";
inline constexpr std::string_view LevelSelection_Back = "LevelSelection_Back";
// `listIndex`: 0 to 9 City, 10 and up Jungle, 20 and up Stunt.
std::string Selected_Level(int listIndex);
std::string Selected_Ambulance(int ambulance);
std::string Selected_Car(int stuntCar);

// Level starts.
std::string Start_CityModeLevel(int level);
// `levelInMode`: 0 to 9, not the mission controller's index.
std::string Start_JungleModeLevel(int levelInMode);
std::string Start_StuntModeLevel(int level);

// In-level panels: prefix + mode name + " _Current_Playing_Level " + level. `modeName` is the
// stored "Mode_Name", empty when never set.
std::string Success_Level(std::string_view modeName, int level);
std::string Fail_Level(std::string_view modeName, int level);
std::string Pasue_Level(std::string_view modeName, int level);
std::string Resume_Level(std::string_view modeName, int level);
std::string Restart_Level(std::string_view modeName, int level);
std::string Home_Level(std::string_view modeName, int level);
std::string Next_Level(std::string_view modeName, int level);

// The tier chosen by the first frame-rate measurement.
inline constexpr std::string_view APPQUIT_Quit = "APPQUIT_Quit";
inline constexpr std::string_view APPQUIT_VSM = "APPQUIT_VSM";
inline constexpr std::string_view APPQUIT_SM = "APPQUIT_SM";
inline constexpr std::string_view APPQUIT_MM = "APPQUIT_MM";
inline constexpr std::string_view APPQUIT_HH = "APPQUIT_HH";
inline constexpr std::string_view APPQUIT_VHH = "APPQUIT_VHH";

} // namespace AnalyticsEvents
