// The per-level step scripts of the rescue levels: for each (level, step) the advance script
// that `KR_GameManager::NextWorking` runs after the step counter rose, and the arrival script
// that `KR_GameManager::working` runs when the robot walks into the task marker. A pair
// without a script does nothing.
#pragma once

#include <cstddef>
#include <functional>

class KR_GameManager;

struct StepScript {
    std::function<void(KR_GameManager&)> advance;
    std::function<void(KR_GameManager&)> arrival;
};

// Null when the level has no script at that step.
const StepScript* FindStepScript(int level, unsigned int step);

// What a level's script reaches into its record, so the level table can be checked at load.
struct LevelNeeds {
    unsigned int highestStep = 0;  // the text array needs an entry for every step up to it
    std::size_t workingPoints = 1;
    std::size_t objects = 0;
    std::size_t patientVlc = 0;
};
LevelNeeds NeedsOfLevel(int level);
