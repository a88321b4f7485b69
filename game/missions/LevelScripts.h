// The operations of the rescue levels' step scripts: what each named operation of the level
// table does to the mission controller, the robot and the level. The scripts themselves are
// data (content/data/rescue-levels.json).
#pragma once

#include <vector>

#include "game/missions/LevelSteps.h"

class KR_GameManager;

void RunStepOperations(KR_GameManager& g, const std::vector<StepOperation>& script);
