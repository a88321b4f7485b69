// The stand-in of the video-ad network (configuration key "unityad"): initialised with a game
// id, it loads its placements "video" and "rewardedVideo" by itself, following the shared
// plan (a placement that does not fill tries again after the same delay), and loads a
// placement again after it has been shown. Showing reports Failed, Skipped or Finished later
// in the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sdk::unityad {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

bool is_supported();
bool is_initialized();
void initialize(std::string game_id, bool test_mode);
bool is_ready(std::string_view placement_id);
// A placement that is not ready reports Failed.
void show(std::string_view placement_id, std::function<void(ShowResult)> on_result);

// Uninitialised, nothing ready.
void reset();

}  // namespace sdk::unityad
