/*
 * Keeps UI values in range and runs the callbacks through World::guard, updating the state first
 * so a callback reads the new value.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void Image::set_fill_amount(double v) { fill_amount_ = std::clamp(v, 0.0, 1.0); }

void Button::click() {
    if (!interactable || !on_click) return;
    World::guard(this, "on_click", [this] { on_click(); });
}

void Button::press() {
    if (!interactable) return;
    pressed_ = true;
    if (on_press) World::guard(this, "on_press", [this] { on_press(); });
}

void Button::release() {
    // Does not test `interactable`, so a button disabled while held still gets its release.
    if (!pressed_) return;
    pressed_ = false;
    if (on_release) World::guard(this, "on_release", [this] { on_release(); });
}

void Slider::set_value(double v) {
    const double clamped = std::clamp(v, min_value, max_value);
    // Compares after clamping: with a maximum of 1 and the value already 1, setting 5 calls
    // nothing.
    if (clamped == value_) return;
    value_ = clamped;
    if (on_value_changed) World::guard(this, "on_value_changed", [this] { on_value_changed(value_); });
}

}  // namespace engine
