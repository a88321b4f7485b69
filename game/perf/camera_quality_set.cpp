/*
 * Sets the camera's far clip from the stored tier, at once if there is one and otherwise after
 * undecided_wait.
 */
#include "game/perf/camera_quality_set.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

void camera_quality_set::on_enable() {
    if (engine::prefs::has_key(PrefKeys::quality_check))
        qualityset();
    else
        invoke(&camera_quality_set::qualityset, undecided_wait);
}

void camera_quality_set::qualityset() {
    if (!original_far_clip_) original_far_clip_ = cam->far_clip;
    const int tier = engine::prefs::get_int(PrefKeys::quality_check);
    // With an original far clip of 1000, tier 1 gives 200, tier 2 gives 250 and tier 3 keeps 1000.
    if (tier <= 1)
        cam->far_clip = slow_far_clip;
    else if (tier == 2)
        cam->far_clip = *original_far_clip_ * 0.25;
    else
        cam->far_clip = *original_far_clip_;
    // A direct call may come before the delayed one, which is then no longer needed.
    cancel_invoke(&camera_quality_set::qualityset);
}
