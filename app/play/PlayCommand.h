// `rescuebot play`: the game in a window, free to play, or following a runner script, and
// optionally writing a screenshot after some game time.
#pragma once

#include "app/play/PlayOptions.h"

namespace play {

// 0 when the game ended or the screenshot was written; 1 when a script's expectation failed or
// the screenshot was not reached; 2 when there is no window.
int play(const PlayOptions& o);

}  // namespace play
