// The UI's one shader: flat colour, antialiased discs and rings, alpha and colour textures.
#include "render/ui_painter.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace render {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv_in;
uniform vec2 screen;
out vec2 uv;
void main() {
    uv = uv_in;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 uv;
uniform int mode;
uniform vec4 color;
uniform float inner;
uniform sampler2D tex;
out vec4 fragment;
void main() {
    if (mode == 1) {
        float d = length(uv * 2.0 - 1.0);
        float aa = fwidth(d);
        float a = 1.0 - smoothstep(1.0 - aa, 1.0, d);
        if (inner > 0.0) a *= smoothstep(inner - aa, inner, d);
        fragment = vec4(color.rgb, color.a * a);
    } else if (mode == 2) {
        fragment = vec4(color.rgb, color.a * texture(tex, uv).r);
    } else if (mode == 3) {
        fragment = texture(tex, uv) * color;
    } else {
        fragment = color;
    }
}
)";

// Two triangles of (x, y, u, v) over a rect.
std::vector<float> quad(const ScreenRect& r, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.width), y1 = float(r.y + r.height);
    return {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y0, u0, v0, x1, y1, u1, v1, x0, y1, u0, v1};
}

}  // namespace

UiPainter::UiPainter(const Font& font) : font_(font) {
    shader_ = std::make_unique<Shader>(kVertex, kFragment);
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    gl::EnableVertexAttribArray(0);
    gl::EnableVertexAttribArray(1);

    gl::GenTextures(1, &atlas_);
    gl::BindTexture(GL_TEXTURE_2D, atlas_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   font_.atlas().data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiPainter::~UiPainter() {
    gl::DeleteTextures(1, &atlas_);
    gl::DeleteBuffers(1, &vbo_);
    gl::DeleteVertexArrays(1, &vao_);
}

void UiPainter::begin(int window_width, int window_height) {
    width_ = window_width;
    height_ = window_height;
    gl::Disable(GL_DEPTH_TEST);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_->use();
    shader_->set("screen", glm::vec2(width_, height_));
    shader_->set("tex", 0);
}

void UiPainter::draw(const float* vertices, int count, Mode mode, const engine::Color& c, GLuint texture,
                     float inner) {
    if (c.a <= 0 || count == 0) return;
    shader_->set("mode", static_cast<int>(mode));
    shader_->set("color", to_vec4(c));
    shader_->set("inner", inner);
    if (texture) {
        gl::ActiveTexture(GL_TEXTURE0);
        gl::BindTexture(GL_TEXTURE_2D, texture);
    }
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, count * 4 * sizeof(float), vertices, GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, count);
}

void UiPainter::rect(const ScreenRect& r, const engine::Color& c) {
    const auto v = quad(r);
    draw(v.data(), 6, flat, c, 0);
}

void UiPainter::rotated_rect(const ScreenRect& r, double degrees, const engine::Color& c) {
    const double a = degrees * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    const double cx = r.center_x(), cy = r.center_y(), hw = r.width / 2, hh = r.height / 2;
    float corners[4][2];
    const double offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) {
        corners[i][0] = float(cx + offsets[i][0] * cs - offsets[i][1] * sn);
        corners[i][1] = float(cy + offsets[i][0] * sn + offsets[i][1] * cs);
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    std::vector<float> v;
    for (int i : order) v.insert(v.end(), {corners[i][0], corners[i][1], 0, 0});
    draw(v.data(), 6, flat, c, 0);
}

void UiPainter::ellipse(const ScreenRect& r, const engine::Color& c, double inner) {
    const auto v = quad(r);
    draw(v.data(), 6, disc, c, 0, float(inner));
}

void UiPainter::texture(const ScreenRect& r, GLuint texture, const engine::Color& tint) {
    const auto v = quad(r);
    draw(v.data(), 6, rgba_texture, tint, texture);
}

void UiPainter::arrow(const ScreenRect& r, double degrees, const engine::Color& c) {
    const double a = degrees * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    const double cx = r.center_x(), cy = r.center_y(), hw = r.width / 2, hh = r.height / 2;
    const double points[3][2] = {{0, -hh}, {hw, hh}, {-hw, hh}};
    std::vector<float> v;
    for (const auto& p : points)
        v.insert(v.end(), {float(cx + p[0] * cs - p[1] * sn), float(cy + p[0] * sn + p[1] * cs), 0, 0});
    draw(v.data(), 3, flat, c, 0);
}

void UiPainter::text(const ScreenRect& r, std::string_view text, double pixels, const engine::Color& c) {
    if (text.empty() || pixels < 1) return;
    const TextBlock block = font_.layout(text, float(pixels), float(std::max(r.width, pixels)));
    const float ox = float(r.center_x() - block.width / 2), oy = float(r.center_y() - block.height / 2);
    std::vector<float> v;
    v.reserve(block.quads.size() * 24);
    for (const GlyphQuad& g : block.quads) {
        const auto q = quad({ox + g.x0, oy + g.y0, g.x1 - g.x0, g.y1 - g.y0}, g.u0, g.v0, g.u1, g.v1);
        v.insert(v.end(), q.begin(), q.end());
    }
    // A soft drop shadow keeps text readable over bright scenery.
    const float drop = float(std::max(1.0, pixels / 24));
    std::vector<float> shadow = v;
    for (size_t i = 0; i < shadow.size(); i += 4) {
        shadow[i] += drop;
        shadow[i + 1] += drop;
    }
    draw(shadow.data(), static_cast<int>(shadow.size() / 4), alpha_texture, {0, 0, 0, c.a * 0.45}, atlas_);
    draw(v.data(), static_cast<int>(v.size() / 4), alpha_texture, c, atlas_);
}

}  // namespace render
