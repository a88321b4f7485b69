/*
 * Reads the stored mode once and sets both groups oppositely, so any mode but 3 shows
 * ambulanceThings.
 */
#include "game/frontend/CheckForSelection.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

void CheckForSelection::start() {
    const bool stunt = engine::prefs::get_int(PrefKeys::Mode) == 3;
    for (auto& thing : ambulanceThings) thing->set_active(!stunt);
    for (auto& thing : carsThings) thing->set_active(stunt);
}
