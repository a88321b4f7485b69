/*
 * Runs an endless scale tween while enabled. Disabling cancels that tween by its id, leaving the
 * object's others running, then restores the scale captured at enabling.
 */
#include "engine/tween/scale_pulse.h"

#include "engine/tween/tween.h"

namespace engine {

void ScalePulse::on_enable() {
    rest_scale_ = transform().local_scale();
    tween_ = scale_to(&object(), rest_scale_ * scale, half_period)
                 .set_ease(Ease::in_out_sine)
                 .set_ignore_time_scale(true)
                 .set_loop_ping_pong()
                 .id();
}

void ScalePulse::on_disable() {
    cancel_tween(&object(), tween_);
    tween_ = 0;
    transform().set_local_scale(rest_scale_);
}

}  // namespace engine
