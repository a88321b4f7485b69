/*
 * Shifts one list at start by a stepped offset looked up from the stored level.
 */
#include "game/frontend/LevelsScrollPosition.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

double LevelsScrollPosition::ScrollOffset(int currentLevel) {
    if (currentLevel >= 4 && currentLevel <= 7) return -185;
    if (currentLevel == 8 || currentLevel == 9) return -1000;
    return 0;
}

void LevelsScrollPosition::start() {
    const bool city = engine::prefs::get_int(PrefKeys::Mode) == 1;
    // Every mode but 1 uses content2 and CurrentLevel2.
    engine::Object& list = city ? *content : *content2;
    const int current = engine::prefs::get_int(city ? PrefKeys::CurrentLevel : PrefKeys::CurrentLevel2);
    // Added to the list's existing position: level 5 moves it by -185, level 2 not at all.
    list.transform().set_position(list.transform().position() + engine::Vec3{ScrollOffset(current), 0, 0});
}
