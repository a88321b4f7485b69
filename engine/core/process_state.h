// Process-wide state that outlives a world: static stores, single instances, the stand-ins'
// plans. Each piece joins once, with the function that puts it back as a fresh process holds
// it, so a new run (and each test) starts clean by calling reset_process_state() and nobody
// keeps a list of what to reset.
#pragma once

#include <functional>

namespace engine {

// Joins at static initialisation, beside the state it puts back:
//     const engine::ProcessState level_clock(&LevelClock::reset);
class ProcessState {
public:
    explicit ProcessState(std::function<void()> reset);
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;
};

// Every joined reset, in the order they joined. They must not depend on one another.
void reset_process_state();

}  // namespace engine
