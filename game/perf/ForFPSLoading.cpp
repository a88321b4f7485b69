#include "game/perf/ForFPSLoading.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

void ForFPSLoading::start() {
    if (engine::prefs::get_int(PrefKeys::GM_FPS_D) != 0)
        OffLoading();
    else
        invoke(&ForFPSLoading::OffLoading, first_run_seconds);
}

void ForFPSLoading::OffLoading() {
    loading->set_active(false);
    menuPanel->set_active(true);
}
