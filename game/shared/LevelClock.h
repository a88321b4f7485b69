// The level clock switch: the level timer counts down only while it is on. Play start, stunt
// start and resume turn it on; success, failure and pause turn it off.
#pragma once

#include "engine/core/process_state.h"

struct LevelClock {
    static inline bool TimeCount = false;

    // Back to the value a process starts with.
    static void reset() { TimeCount = false; }
    static inline const engine::ProcessState process_state{&reset};
};
