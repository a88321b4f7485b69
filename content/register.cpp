/*
 * Brings the process to a known state before a run. Registration happens once per process, while
 * the reset, the emptied log and the opened settings are repeated by every begin_run.
 */
#include "content/register.h"

#include <algorithm>

#include "content/cutscenes/CutScenes.h"
#include "content/prefabs/AdsPrefabs.h"
#include "content/prefabs/RescuePrefabs.h"
#include "content/prefabs/StuntPrefabs.h"
#include "content/scenes/GamePlayScene.h"
#include "content/scenes/scenes.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"
#include "engine/net/web.h"
#include "engine/physics/physics.h"
#include "game/shared/BuildSettings.h"

namespace content {

void register_content() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::register_motion_services();
    register_scenes();
    register_perf_watches();
    register_gameplay_content();
    register_ads_prefabs();
    register_cutscenes();
    register_rescue_prefabs();
    register_stunt_prefabs();
}

void begin_run(const std::filesystem::path& data) {
    register_content();
    reset_process_state();
    engine::clear_log();
    engine::prefs::open(data);
    // Comes last because it checks the settings that were just opened.
    PrefKeys::CheckStoredRanges();
}

void reset_process_state() {
    // The qualifier is needed: without it the function would call itself.
    engine::reset_process_state();
    engine::WebLimits limits;
    limits.total_seconds = BuildSettings::get().download_timeout_seconds;
    // Connecting may not outlast the whole download: a total of 5 cuts a connect limit of 10 to 5.
    limits.connect_seconds = std::min(limits.connect_seconds, limits.total_seconds);
    engine::web::set_default_limits(limits);
}

}  // namespace content
