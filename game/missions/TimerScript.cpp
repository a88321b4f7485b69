// The level timer.
#include "game/missions/TimerScript.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"
#include "game/stunt/StuntGameManager.h"

void TimerScript::awake() { instance = this; }

void TimerScript::on_destroy() {
    if (instance == this) instance = nullptr;
}

void TimerScript::start() {
    // Stunt mode: the stunt manager's start step has set its level; the scene shows the
    // timer after it.
    if (engine::prefs::get_int(PrefKeys::Mode) == 3) {
        if (StuntGameManager::instance) {
            const StuntGameManager& stunt = *StuntGameManager::instance;
            timeCount = stunt.time.at(stunt.currentLevel);
        }
        return;
    }
    // The level comes from the stored settings, not the controller's own count, so the
    // order in which the two start does not matter.
    if (KR_GameManager::instance)
        timeCount = KR_GameManager::instance->_ambulanceLevels.at(
                                                 KR_GameManager::StoredLevelIndex())
                        .Timer;
}

void TimerScript::update() {
    if (!LevelClock::TimeCount) return;
    timeCount -= static_cast<float>(engine::time().delta_time);
    timerText->text = std::to_string(std::lround(timeCount));
    if (timeCount <= 0) KR_Ui_Handler::instance->GameFail();
}
