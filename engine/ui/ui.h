// UI state components: what a screen shows and what a player can press. The window draws
// them; headless runs and tests read and press them directly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Placement on a 1920×1080 reference canvas (a 16:9 phone held sideways): centre and size
// in reference pixels, relative to the parent element's centre.
struct UiRect {
    Vec2 center{0, 0};
    Vec2 size{100, 100};
};

class UiElement : public Component {
public:
    UiRect rect;
    Color color;
};

class Text : public UiElement {
public:
    std::string text;
    double font_size = 36;
};

class Material;

class Image : public UiElement {
public:
    std::string sprite;
    // Drawn over the sprite by the window where it knows the shader: "UI/Shine" sweeps a
    // light band across at "_TimeController" (0..1 across), "_Width" wide (0: none).
    std::shared_ptr<Material> material;
    // Kept within 0..1, as a filled image shows it; completion tests compare with 1.
    double fill_amount() const { return fill_amount_; }
    void set_fill_amount(double v);

private:
    double fill_amount_ = 1;
};

// A picture from downloaded bytes (promotion images).
class RawImage : public UiElement {
public:
    std::string texture_bytes;
};

class Button : public UiElement {
public:
    bool interactable = true;
    std::function<void()> on_click;
    std::function<void()> on_press;
    std::function<void()> on_release;

    // What a tap does: press, release, click. Each callback runs inside the engine's guard.
    void click();
    void press();
    void release();
    bool is_pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

class Slider : public UiElement {
public:
    double min_value = 0;
    double max_value = 1;
    double value() const { return value_; }
    void set_value(double v);
    std::function<void(double)> on_value_changed;

private:
    double value_ = 0;
};

}  // namespace engine
