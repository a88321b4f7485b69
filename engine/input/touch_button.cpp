/*
 * Passes an on-screen button's press and release to an axis and a key; every path goes through
 * apply, which acts only when the applied state changes.
 */
#include "engine/input/touch_button.h"

#include "engine/input/input.h"

namespace engine {

void TouchButton::apply(bool on) {
    if (on == applied_) return;
    applied_ = on;
    if (!axis.empty()) set_axis(axis, on ? axis_value : 0);
    if (!key.empty()) set_key(key, on);
}

void TouchButton::set_binding_enabled(bool on) {
    binding_enabled_ = on;
    apply(on && held_ && is_live());
}

void TouchButton::press() {
    held_ = true;
    apply(binding_enabled_ && is_live());
}

void TouchButton::release() {
    held_ = false;
    apply(false);
}

void TouchButton::on_disable() { release(); }

}  // namespace engine
