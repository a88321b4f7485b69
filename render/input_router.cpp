// Pointer routing to UI controls, and the keyboard.
#include "render/input_router.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_pad.h"
#include "render/url_opener.h"

namespace render {
namespace {

// Fingers are keyed by SDL's finger id in the same map; the mouse gets this key of its own.
constexpr int64_t kMousePointer = -1;

// A new kind of control has to be added here, or control_at() will not return it.
bool is_control(const engine::UiElement* e) {
    return dynamic_cast<const engine::Button*>(e) || dynamic_cast<const engine::Joystick*>(e) ||
           dynamic_cast<const engine::TouchButton*>(e) || dynamic_cast<const engine::TouchPad*>(e) ||
           dynamic_cast<const engine::Slider*>(e);
}

// Texts let the pointer through to what lies under them, as a caption does on its button.
bool catches_pointer(const engine::UiElement* e) { return !dynamic_cast<const engine::Text*>(e); }

// Offset from the stick's centre in half-sizes, with y turned to point up: on a stick 100 pixels
// wide centred at 200, x = 225 gives 0.5. Outside the rectangle the result goes beyond 1, as
// nothing is clamped here. The floor of 1 avoids dividing by zero.
engine::Vec2 stick_deflection(const engine::UiElement& stick, double x, double y, const Viewport& viewport) {
    const ScreenRect r = screen_rect(stick, viewport);
    return {(x - r.center_x()) / std::max(r.width / 2, 1.0), (r.center_y() - y) / std::max(r.height / 2, 1.0)};
}

// The pointer's place along the width picks the value: for a slider 200 pixels wide starting at
// 100, x = 150 gives t = 0.25, which is 2.5 in a range of 0 to 10. Past the ends it stays at the
// minimum or maximum.
void slide(engine::Slider& slider, double x, const Viewport& viewport) {
    const ScreenRect r = screen_rect(slider, viewport);
    const double t = std::clamp((x - r.x) / std::max(r.width, 1.0), 0.0, 1.0);
    slider.set_value(slider.min_value + t * (slider.max_value - slider.min_value));
}

}  // namespace

std::string key_name(SDL_Keycode code) {
    // A phone's back button is the game's back key, as Escape is.
    if (code == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(code);
    // SDL names keys as "Left" or "A"; the direction names in key() are lower case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

engine::UiElement* InputRouter::control_at(const engine::World& world, double x, double y,
                                           const Viewport& viewport) const {
    const std::vector<engine::UiElement*> order = ui_draw_order(world);
    // Elements drawn last lie on top, so the search runs from the end.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!catches_pointer(*it) || !screen_rect(**it, viewport).contains(x, y)) continue;
        // The topmost element takes the pointer; the control is it or the nearest above it.
        for (const engine::Object* o = &(*it)->object(); o; o = o->parent())
            for (engine::UiElement* e : o->get_components<engine::UiElement>())
                if (e->is_live() && is_control(e)) return e;
        // An element with no control on it or above it still blocks what lies underneath.
        return nullptr;
    }
    return nullptr;
}

void InputRouter::pointer_down(int64_t id, double x, double y, const Viewport& viewport) {
    engine::UiElement* control = control_at(engine::world(), x, y, viewport);
    // Stored even when no control was hit, so a pointer that went down on empty ground does not
    // pick up a control by sliding onto it.
    pointers_[id] = {control, x, y};
    if (!control) return;
    if (auto* b = dynamic_cast<engine::Button*>(control)) {
        if (b->interactable) b->press();
    } else if (auto* stick = dynamic_cast<engine::Joystick*>(control)) {
        stick->drag(stick_deflection(*stick, x, y, viewport));
    } else if (auto* touch = dynamic_cast<engine::TouchButton*>(control)) {
        touch->press();
    } else if (auto* slider = dynamic_cast<engine::Slider*>(control)) {
        slide(*slider, x, viewport);
    }
}

void InputRouter::pointer_move(int64_t id, double x, double y, const Viewport& viewport) {
    auto it = pointers_.find(id);
    // A mouse moving with no button down has no entry and is ignored.
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    // The control may be null; each dynamic_cast then gives null and no branch is taken.
    engine::UiElement* control = p.control.get();
    if (auto* stick = dynamic_cast<engine::Joystick*>(control)) {
        stick->drag(stick_deflection(*stick, x, y, viewport));
    } else if (auto* pad = dynamic_cast<engine::TouchPad*>(control)) {
        // Reference pixels, y up, as the camera expects a drag upwards to look up.
        pad->drag({(x - p.x) / viewport.scale, (p.y - y) / viewport.scale});
    } else if (auto* slider = dynamic_cast<engine::Slider*>(control)) {
        slide(*slider, x, viewport);
    }
    // The pad receives the change since the last event, not since the press. Moving from y = 300
    // to 280 at scale 2 is a drag of +10.
    p.x = x;
    p.y = y;
}

void InputRouter::pointer_up(int64_t id, double x, double y, const Viewport& viewport) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    engine::UiElement* control = it->second.control.get();
    // Erased before the control is called, so code run by click() finds this pointer already gone.
    pointers_.erase(it);
    if (auto* b = dynamic_cast<engine::Button*>(control)) {
        // A button that was not interactable when the pointer went down was not pressed, so
        // letting go does nothing.
        if (!b->is_pressed()) return;
        b->release();
        // Sliding off before letting go releases the button without a click. The state is tested
        // again because the button may have been disabled or hidden during the press.
        if (b->interactable && b->object().active_in_hierarchy() && screen_rect(*b, viewport).contains(x, y)) {
            // Declared before the call so that it lives until click() returns.
            const PlayerGesture gesture;
            b->click();
        }
    } else if (auto* stick = dynamic_cast<engine::Joystick*>(control)) {
        stick->release();
    } else if (auto* touch = dynamic_cast<engine::TouchButton*>(control)) {
        touch->release();
    }
}

// Lets go of the held controls as pointer_up() does, but without a click.
void InputRouter::cancel_pointers() {
    for (auto& [id, pointer] : pointers_) {
        engine::UiElement* control = pointer.control.get();
        if (auto* b = dynamic_cast<engine::Button*>(control)) {
            if (b->is_pressed()) b->release();
        } else if (auto* stick = dynamic_cast<engine::Joystick*>(control)) {
            stick->release();
        } else if (auto* touch = dynamic_cast<engine::TouchButton*>(control)) {
            touch->release();
        }
    }
    pointers_.clear();
}

// Worked out afresh from the set of held keys, so letting go of "d" while "right" is down keeps
// the axis at 1, and "a" with "d" gives 0.
void InputRouter::write_move_axes() {
    const auto held = [this](const char* a, const char* b) {
        return held_directions_.contains(a) || held_directions_.contains(b);
    };
    engine::set_axis("Horizontal", (held("d", "right") ? 1 : 0) - (held("a", "left") ? 1 : 0));
    engine::set_axis("Vertical", (held("w", "up") ? 1 : 0) - (held("s", "down") ? 1 : 0));
}

void InputRouter::key(SDL_Keycode code, bool down) {
    const std::string name = key_name(code);
    // These must match the names write_move_axes() asks for.
    static const std::set<std::string> directions = {"w", "a", "s", "d", "up", "down", "left", "right"};
    if (directions.contains(name)) {
        down ? (void)held_directions_.insert(name) : (void)held_directions_.erase(name);
        write_move_axes();
    }
    engine::set_key(name, down);
}

// Used in place of handle() while an overlay is up: it takes presses on the overlay's button and
// key releases, and sends nothing to the controls underneath.
void InputRouter::handle_overlay(const SDL_Event& event, const Overlay& overlay, const Viewport& viewport,
                                 int window_width, int window_height) {
    const engine::Vec2 c = Overlay::kButtonRect.center, half = Overlay::kButtonRect.size / 2.0;
    const auto on_button = [&](double x, double y) {
        // The button's rectangle is in reference units, so the pointer is converted before the
        // test.
        const engine::Vec2 p = to_reference(x, y, viewport);
        return std::abs(p.x - c.x) <= half.x && std::abs(p.y - c.y) <= half.y;
    };
    bool down = false, up = false;
    double x = 0, y = 0;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        down = event.type == SDL_MOUSEBUTTONDOWN;
        up = !down;
        x = event.button.x;
        y = event.button.y;
    } else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP) {
        down = event.type == SDL_FINGERDOWN;
        up = !down;
        // SDL gives finger positions as fractions of the window: 0.5 of a 1280 wide window is 640.
        x = event.tfinger.x * window_width;
        y = event.tfinger.y * window_height;
    }
    // Keys let go behind the overlay still let go, so no axis stays held.
    if (event.type == SDL_KEYUP) key(event.key.keysym.sym, false);
    if (down) overlay_pressed_ = on_button(x, y);
    // A click needs both press and release on the button. The exchange comes first so that the
    // press is forgotten on a release anywhere, and an empty callback is skipped.
    if (up && std::exchange(overlay_pressed_, false) && on_button(x, y) && overlay.on_button) {
        const PlayerGesture gesture;
        overlay.on_button();
    }
}

// Mouse and fingers share the same three pointer methods, both in window pixels, so controls need
// not know which one touched them.
void InputRouter::handle(const SDL_Event& event, const Viewport& viewport, int window_width, int window_height) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer_down(kMousePointer, event.button.x, event.button.y, viewport);
            break;
        case SDL_MOUSEMOTION:
            pointer_move(kMousePointer, event.motion.x, event.motion.y, viewport);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer_up(kMousePointer, event.button.x, event.button.y, viewport);
            break;
        case SDL_FINGERDOWN:
            pointer_down(event.tfinger.fingerId, event.tfinger.x * window_width, event.tfinger.y * window_height, viewport);
            break;
        case SDL_FINGERMOTION:
            pointer_move(event.tfinger.fingerId, event.tfinger.x * window_width, event.tfinger.y * window_height, viewport);
            break;
        case SDL_FINGERUP:
            pointer_up(event.tfinger.fingerId, event.tfinger.x * window_width, event.tfinger.y * window_height, viewport);
            break;
        case SDL_KEYDOWN:
            // Held keys repeat in SDL; the repeats are dropped so one press counts once.
            if (!event.key.repeat) key(event.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            key(event.key.keysym.sym, false);
            break;
        default:
            break;
    }
}

}  // namespace render
