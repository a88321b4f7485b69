/*
 * Writes scaled finger movement to two axes and lets update clear them once the frame meant to
 * read them has passed.
 */
#include "engine/input/touch_pad.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

void TouchPad::write(const Vec2& value) {
    set_axis(horizontal_axis, value.x);
    set_axis(vertical_axis, value.y);
    wrote_nonzero_ = value != Vec2(0);
}

void TouchPad::set_binding_enabled(bool on) {
    binding_enabled_ = on;
    if (!on && wrote_nonzero_) write(Vec2(0));
}

void TouchPad::drag(const Vec2& pixels) {
    if (!binding_enabled_ || !is_live()) return;
    write(pixels * sensitivity);
    // Drags arrive between frames; the next frame reads them.
    dragged_before_frame_ = object().world().time().frame_count + 1;
}

void TouchPad::update() {
    // A drag in frame 7 stores 8, so the update of frame 8 keeps the values and that of frame 9
    // clears them.
    if (wrote_nonzero_ && object().world().time().frame_count > dragged_before_frame_)
        write(Vec2(0));
}

void TouchPad::on_disable() {
    if (wrote_nonzero_) write(Vec2(0));
}

}  // namespace engine
