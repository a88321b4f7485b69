// Hidden when the stored "CurrentLevel" is 0.
#include "game/scenes/OffPillar.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

void OffPillar::start() {
    if (engine::prefs::get_int(PrefKeys::CurrentLevel) == 0) pillar->set_active(false);
}
