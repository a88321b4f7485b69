// Letterboxing and nesting of the UI rects.
#include "render/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Appends parents before their children, depth first. An inactive or dying object hides its whole
// subtree.
void collect(const engine::Object& object, std::vector<engine::UiElement*>& out) {
    if (!object.active_in_hierarchy() || object.is_destroying()) return;
    for (engine::UiElement* e : object.get_components<engine::UiElement>())
        if (e->is_live()) out.push_back(e);
    for (engine::Transform* child : object.transform().children()) collect(child->object(), out);
}

}  // namespace

Viewport letterbox(int window_width, int window_height) {
    Viewport v;
    // A minimised window may report zero; at least 1 keeps the scale above zero for to_reference
    // to divide by.
    window_width = std::max(window_width, 1);
    window_height = std::max(window_height, 1);
    // The smaller ratio fits both sides: a window twice the reference width and three times its
    // height gets scale 2, with bars above and below.
    v.scale = std::min(window_width / kReferenceWidth, window_height / kReferenceHeight);
    v.width = std::max(1, static_cast<int>(std::lround(kReferenceWidth * v.scale)));
    v.height = std::max(1, static_cast<int>(std::lround(kReferenceHeight * v.scale)));
    v.x = (window_width - v.width) / 2;
    v.y = (window_height - v.height) / 2;
    return v;
}

Placement placement(const engine::UiElement& element) {
    // Objects above the topmost element are the scene's (a cut scene holding its canvas):
    // their transforms place 3D things, not UI.
    const engine::Object* top = &element.object();
    for (const engine::Object* o = top->parent(); o; o = o->parent())
        if (o->get_component<engine::UiElement>()) top = o;

    // From the element's own frame outwards: scale, turn, then move to its place in the parent.
    Placement p{{0, 0}, element.rect.size, 0};
    // `top` is the element's object or one of its ancestors, so the walk always reaches it.
    for (const engine::Object* o = &element.object();; o = o->parent()) {
        const engine::Transform& t = o->transform();
        const engine::Vec3 s = t.local_scale();
        const double degrees = t.local_euler_angles().z;
        const double a = glm::radians(degrees), cs = std::cos(a), sn = std::sin(a);
        const engine::Vec2 scaled{p.center.x * s.x, p.center.y * s.y};
        engine::Vec2 offset{t.local_position().x, t.local_position().y};
        if (const auto* e = o->get_component<engine::UiElement>()) offset += e->rect.center;
        // With no rect offset, a centre of (10, 0) under a parent at (100, 0), scaled by 2 and
        // turned 90 degrees, becomes (20, 0), then (0, 20), then (100, 20).
        p.center = offset + engine::Vec2{scaled.x * cs - scaled.y * sn, scaled.x * sn + scaled.y * cs};
        // A negative scale mirrors the centre but must not make the size negative.
        p.size = {p.size.x * std::abs(s.x), p.size.y * std::abs(s.y)};
        p.degrees += degrees;
        if (o == top) break;
    }
    return p;
}

// UI coordinates have their origin in the middle with y up, the window has it top left with y
// down; hence the flipped y and the negated angle. x and y are the corner before turning.
ScreenRect screen_rect(const engine::UiElement& element, const Viewport& viewport) {
    const Placement p = placement(element);
    ScreenRect r;
    r.width = p.size.x * viewport.scale;
    r.height = p.size.y * viewport.scale;
    r.x = viewport.x + (p.center.x + kReferenceWidth / 2) * viewport.scale - r.width / 2;
    r.y = viewport.y + (kReferenceHeight / 2 - p.center.y) * viewport.scale - r.height / 2;
    r.degrees = -p.degrees;
    return r;
}

// The inverse of screen_rect's mapping for a point, used with the same viewport.
engine::Vec2 to_reference(double window_x, double window_y, const Viewport& viewport) {
    return {(window_x - viewport.x) / viewport.scale - kReferenceWidth / 2,
            kReferenceHeight / 2 - (window_y - viewport.y) / viewport.scale};
}

std::vector<engine::UiElement*> ui_draw_order(const engine::World& world) {
    // Only the trees holding a live element are walked, not the whole scene under the others.
    std::vector<const engine::Object*> roots;
    for (const engine::UiElement* e : world.live_components<engine::UiElement>()) {
        const engine::Object* root = &e->object();
        while (root->parent()) root = root->parent();
        roots.push_back(root);
    }
    // Sorted by address only for the binary search below; a root repeated by several elements does
    // no harm.
    std::sort(roots.begin(), roots.end());
    std::vector<engine::UiElement*> out;
    if (roots.empty()) return out;
    // Walking the world's own list keeps its order of roots and visits each listed root once,
    // however many elements it holds.
    for (const engine::Object* o : world.objects())
        if (!o->parent() && std::binary_search(roots.begin(), roots.end(), o)) collect(*o, out);
    return out;
}

}  // namespace render
