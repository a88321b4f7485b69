/*
 * Turns a dragged deflection into two axis values; drag, release and the binding switch all write
 * through one helper, which remembers whether it left the axes nonzero so that centring writes
 * zero once.
 */
#include "engine/input/joystick.h"

#include "engine/input/input.h"

namespace engine {

void Joystick::write(const Vec2& value) {
    set_axis(horizontal_axis, value.x);
    set_axis(vertical_axis, value.y);
    wrote_nonzero_ = value != Vec2(0);
}

void Joystick::set_binding_enabled(bool on) {
    if (on == binding_enabled_) return;
    binding_enabled_ = on;
    if (!on && wrote_nonzero_) write(Vec2(0));
    if (on && is_live() && deflection_ != Vec2(0)) write(deflection_);
}

void Joystick::drag(const Vec2& deflection) {
    const double len = glm::length(deflection);
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    deflection_ = len > 1 ? deflection / len : deflection;
    if (binding_enabled_ && is_live()) write(deflection_);
}

void Joystick::release() {
    deflection_ = Vec2(0);
    if (wrote_nonzero_) write(Vec2(0));
}

void Joystick::on_disable() { release(); }

}  // namespace engine
