// `rescuebot play`: the game in a window, free to play, or following a runner script, and
// optionally writing a screenshot after some game time.
#pragma once

namespace play {

// 0 when the game ended, the screenshot was written or the usage was asked for; 1 when a script's expectation
// failed or the screenshot was not reached; 2 for bad options or no window.
int play_main(int argc, char** argv);

}  // namespace play
