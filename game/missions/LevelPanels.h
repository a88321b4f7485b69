// The level scene's panels by the names the scene gives them, after the fields that hold them.
// The scene builder names them from here and the level bot looks for them by these names.
#pragma once

#include <array>
#include <string_view>

namespace LevelPanels {

inline constexpr std::string_view Loadingpanal = "Loadingpanal";
inline constexpr std::string_view Complete_Pannel = "Complete_Pannel";
inline constexpr std::string_view Fail_Pannel = "Fail_Pannel";
inline constexpr std::string_view Pause_Pannel = "Pause_Pannel";
inline constexpr std::string_view InstructionPannel = "InstructionPannel";
inline constexpr std::string_view Workingpannel = "Workingpannel";

// While one of these shows, play is held up: the level is loading, won, lost or paused.
inline constexpr std::array<std::string_view, 4> EndScreens{Loadingpanal, Complete_Pannel,
                                                           Fail_Pannel, Pause_Pannel};

}  // namespace LevelPanels
