// Draws the UI of the world over the 3D view: panels, images and fill images, texts, raw
// images from downloaded bytes, sliders, buttons with their pressed state, the on-screen
// stick and touch buttons, and the minimap. Sprites are named art the window does not ship,
// so a named sprite shows as a flat colour picked from its name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/world.h"
#include "engine/input/touch_button.h"
#include "render/overlay.h"
#include "render/ui_painter.h"

namespace render {

// The colour an image shows: its own colour, and for a named sprite a tone from the name;
// a plain white panel shows as a dark backing, or not at all when it covers the screen.
engine::Color image_color(const engine::Image& image);
// The caption of a button without a text of its own: its object's name without a trailing
// "Button" or "Bt"; none for buttons named after an indexed call ("OnClick(2)").
std::string button_label(const std::string& name);
// A button's face: its colour (a blue face for the default white), darker while pressed,
// faded when it cannot be pressed.
engine::Color button_color(const engine::Button& button);

// What a touch button without a caption shows: an arrow along its axis, or the dash sign for
// a key.
std::string touch_label(const engine::TouchButton& touch);

class UiRenderer {
public:
    explicit UiRenderer(const Font& font);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void draw(const engine::World& world, const Viewport& viewport, int window_width, int window_height);
    void draw_overlay(const Overlay& overlay, const Viewport& viewport, int window_width, int window_height);
    void draw_banner(const BannerAd& banner, const engine::World* world, const Viewport& viewport, int window_width,
                     int window_height);

private:
    void draw_element(engine::UiElement& element, const Viewport& viewport);
    void draw_button(const engine::Button& button, const ScreenRect& r, const Viewport& viewport);
    void draw_image(const engine::Image& image, const ScreenRect& r, const Viewport& viewport);
    void draw_shine(const engine::Material& material, const ScreenRect& r, const Viewport& viewport);
    void draw_raw_image(const engine::RawImage& image, const ScreenRect& r);
    void draw_minimaps(const engine::World& world, const Viewport& viewport);
    // Frees the textures of raw images not drawn in the last `keep_frames` draws.
    void free_raw_textures(int64_t keep_frames);

    UiPainter painter_;
    struct RawTexture {
        GLuint texture;  // 0 for bytes that do not decode: a bad image logs once, shows nothing
        int64_t last_drawn;
    };
    // Textures of raw images by a hash of their bytes; those not shown for a while are freed,
    // as rotating promotion pictures would otherwise pile up.
    std::map<std::pair<size_t, size_t>, RawTexture> raw_textures_;
    int64_t draws_ = 0;
    int unloader_ = 0;
};

}  // namespace render
