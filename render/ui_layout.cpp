// Letterboxing and nesting of the UI rects.
#include "render/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

void collect(const engine::Object& object, std::vector<engine::UiElement*>& out) {
    if (!object.active_in_hierarchy() || object.is_destroying()) return;
    for (engine::UiElement* e : object.get_components<engine::UiElement>())
        if (e->is_live()) out.push_back(e);
    for (engine::Transform* child : object.transform().children()) collect(child->object(), out);
}

}  // namespace

Viewport letterbox(int window_width, int window_height) {
    Viewport v;
    window_width = std::max(window_width, 1);
    window_height = std::max(window_height, 1);
    v.scale = std::min(window_width / kReferenceWidth, window_height / kReferenceHeight);
    v.width = std::max(1, static_cast<int>(std::lround(kReferenceWidth * v.scale)));
    v.height = std::max(1, static_cast<int>(std::lround(kReferenceHeight * v.scale)));
    v.x = (window_width - v.width) / 2;
    v.y = (window_height - v.height) / 2;
    return v;
}

engine::Vec2 reference_center(const engine::UiElement& element) {
    engine::Vec2 c = element.rect.center;
    for (const engine::Object* o = element.object().parent(); o; o = o->parent())
        if (const auto* parent = o->get_component<engine::UiElement>()) c += parent->rect.center;
    return c;
}

ScreenRect screen_rect(const engine::UiElement& element, const Viewport& viewport) {
    const engine::Vec2 c = reference_center(element);
    const engine::Vec2 size = element.rect.size;
    ScreenRect r;
    r.width = size.x * viewport.scale;
    r.height = size.y * viewport.scale;
    r.x = viewport.x + (c.x + kReferenceWidth / 2) * viewport.scale - r.width / 2;
    r.y = viewport.y + (kReferenceHeight / 2 - c.y) * viewport.scale - r.height / 2;
    return r;
}

engine::Vec2 to_reference(double window_x, double window_y, const Viewport& viewport) {
    return {(window_x - viewport.x) / viewport.scale - kReferenceWidth / 2,
            kReferenceHeight / 2 - (window_y - viewport.y) / viewport.scale};
}

std::vector<engine::UiElement*> ui_draw_order(const engine::World& world) {
    std::vector<engine::UiElement*> out;
    for (const engine::Object* o : world.objects())
        if (!o->parent()) collect(*o, out);
    return out;
}

}  // namespace render
