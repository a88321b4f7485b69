// 2D drawing in window pixels (top-left origin): flat and rounded shapes, textures and text.
// The UI renderer decides what each element looks like; this draws it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui.h"
#include "render/font.h"
#include "render/shader.h"
#include "render/ui_layout.h"

namespace render {

class UiPainter {
public:
    explicit UiPainter(const Font& font);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Starts a pass over a window of this size (blending on, depth off).
    void begin(int window_width, int window_height);
    // Every shape turns with its rect (`r.degrees` clockwise about the centre).
    void rect(const ScreenRect& r, const engine::Color& c);
    // A rect with corners rounded by `radius` pixels; `soft` > 0 blurs its edge over that many
    // pixels each way (drop shadows); `shine` > 0 lightens the top and darkens the bottom.
    // Pixels inside `hidden` are left out, as an opaque shape drawn next paints them anyway
    // (kept for a turned rect).
    void rounded(const ScreenRect& r, double radius, const engine::Color& c, double soft = 0, double shine = 0,
                 const ScreenRect& hidden = {});
    // The part of an unturned rounded rect without a soft edge that `rounded` paints at full
    // strength.
    static ScreenRect solid_core(const ScreenRect& r, double radius);
    // A disc filling `r`; `inner` > 0 leaves a hole of that fraction of the radius.
    void ellipse(const ScreenRect& r, const engine::Color& c, double inner = 0);
    void texture(const ScreenRect& r, GLuint texture, const engine::Color& tint);
    // Text centred in `r`, `pixels` high, broken into lines that fit its width.
    void text(const ScreenRect& r, std::string_view text, double pixels, const engine::Color& c);
    // Shapes drawn until `unclip` show only inside `r` (its turn ignored).
    void clip(const ScreenRect& r);
    void unclip();
    // A triangle pointing up, turned by `degrees` clockwise (map markers).
    void arrow(const ScreenRect& r, double degrees, const engine::Color& c);

private:
    enum Mode { flat = 0, disc = 1, alpha_texture = 2, rgba_texture = 3, rounded_box = 4 };
    struct Shape {
        float inner = 0;
        glm::vec2 extent{0}, box{0};
        float radius = 0, soft = 0, shine = 0;
    };
    void draw(std::vector<float> vertices, const ScreenRect& pivot, Mode mode, const engine::Color& c,
              GLuint texture, const Shape& shape);

    const Font& font_;
    std::array<std::unique_ptr<Shader>, 5> shaders_;  // by Mode
    GLuint vao_ = 0, vbo_ = 0, atlas_ = 0;
    int width_ = 1, height_ = 1;
};

// The GL colour of an engine colour.
inline glm::vec4 to_vec4(const engine::Color& c) {
    return {float(c.r), float(c.g), float(c.b), float(c.a)};
}

}  // namespace render
