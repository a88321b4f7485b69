// The on-screen movement stick: while its binding is on it writes its deflection to two axes.
// The window (or a test) drags it; releasing centres it. Switching the binding off, disabling
// or hiding the stick writes 0 once and then leaves the axes alone, so other sources (the
// keyboard, the runner's `axis`) still reach them.
#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace engine {

class Joystick : public UiElement {
public:
    std::string horizontal_axis = "Horizontal";
    std::string vertical_axis = "Vertical";

    bool binding_enabled() const { return binding_enabled_; }
    void set_binding_enabled(bool on);

    // Deflection in -1..1 on each axis (longer vectors are cut to length 1).
    void drag(const Vec2& deflection);
    void release();
    Vec2 deflection() const { return deflection_; }

    void on_disable() override;

private:
    void write(const Vec2& value);

    bool binding_enabled_ = true;
    Vec2 deflection_{0};
    bool wrote_nonzero_ = false;
};

}  // namespace engine
