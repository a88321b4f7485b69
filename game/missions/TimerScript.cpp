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

void TimerScript::awake() { instance = this; }

void TimerScript::on_destroy() {
    if (instance == this) instance = nullptr;
}

void TimerScript::start() {
    // The level comes from the stored settings, not the controller's own count, so the
    // order in which the two start does not matter.
    if (engine::prefs::get_int(PrefKeys::Mode) != 3 && KR_GameManager::instance)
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
