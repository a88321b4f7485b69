// The camera drag area: a drag writes its movement of this frame to "Mouse X" and "Mouse Y"
// (scaled by `sensitivity`); the frame after a drag stops, it writes 0 once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/ui.h"

namespace engine {

class TouchPad : public UiElement {
public:
    std::string horizontal_axis = "Mouse X";
    std::string vertical_axis = "Mouse Y";
    double sensitivity = 0.1;  // axis units per reference pixel

    bool binding_enabled() const { return binding_enabled_; }
    void set_binding_enabled(bool on);

    // The finger moved by `pixels` since the last drag, in reference pixels.
    void drag(const Vec2& pixels);

    void update() override;
    void on_disable() override;

private:
    void write(const Vec2& value);

    bool binding_enabled_ = true;
    bool wrote_nonzero_ = false;
    int64_t dragged_before_frame_ = -1;  // the frame that reads the latest drag
};

}  // namespace engine
