// Where the UI lands in the window: the 1920×1080 reference canvas is scaled into the
// largest 16:9 area that fits (black bars on the other sides), the way a sideways phone
// shows it. Element rects nest: each centre is relative to the nearest parent element, and
// the UI objects' transforms (offset, scale, turn about z) apply on top, so tweens show.
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace render {

inline constexpr double kReferenceWidth = 1920;
inline constexpr double kReferenceHeight = 1080;

// The 16:9 area in window pixels (top-left origin) and reference pixels per window pixel.
struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
    double scale = 1;  // window pixels per reference pixel
};

Viewport letterbox(int window_width, int window_height);

// A rect in window pixels, top-left origin, turned `degrees` clockwise about its centre.
// Hit tests ignore the turn: UI turns are small wobbles.
struct ScreenRect {
    double x = 0, y = 0, width = 0, height = 0;
    double degrees = 0;
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    double center_x() const { return x + width / 2; }
    double center_y() const { return y + height / 2; }
};

// The element on the reference canvas (y up, (0, 0) the middle): its centre, its size
// after every scale above it, and its turn (counter-clockwise degrees).
struct Placement {
    engine::Vec2 center{0, 0};
    engine::Vec2 size{0, 0};
    double degrees = 0;
};
Placement placement(const engine::UiElement& element);
ScreenRect screen_rect(const engine::UiElement& element, const Viewport& viewport);
// A window point in reference pixels (y up).
engine::Vec2 to_reference(double window_x, double window_y, const Viewport& viewport);

// Every live element of the world in drawing order: roots in creation order, each object
// before its children, the components of one object in their order.
std::vector<engine::UiElement*> ui_draw_order(const engine::World& world);

}  // namespace render
