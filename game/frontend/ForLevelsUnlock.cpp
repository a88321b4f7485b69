/*
 * Forwards each enable to LevelsUnlocked, which reads the stored mode itself.
 */
#include "game/frontend/ForLevelsUnlock.h"

void ForLevelsUnlock::on_enable() { levelSelection->LevelsUnlocked(); }
