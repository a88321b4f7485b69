/*
 * Shows the notice at most once until reset clears the static told flag, however often the
 * component starts.
 */
#include "game/frontend/DamagedSaveNotice.h"

#include "engine/core/process_state.h"
#include "engine/storage/prefs.h"

namespace {
const engine::ProcessState damaged_save_told([] { DamagedSaveNotice::reset(); });
}

void DamagedSaveNotice::start() {
    const std::string kept = engine::prefs::damaged_file_kept_aside();
    if (told || kept.empty()) return;
    // Set only when there is a file to report, so a start without one leaves the notice unused.
    told = true;
    message->text = "Your saved progress could not be read, so the game starts afresh. "
                    "The damaged file was kept at " + kept;
    panel->set_active(true);
}

void DamagedSaveNotice::Close() { panel->set_active(false); }
