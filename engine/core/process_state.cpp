#include "engine/core/process_state.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// Built on first use: pieces join from the static initialisers of any translation unit.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

ProcessState::ProcessState(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void reset_process_state() {
    for (const auto& reset : resets()) reset();
}

}  // namespace engine
