// The UI's shader, built once per mode (flat colour, antialiased discs and rings, alpha and
// colour textures, rounded boxes): a software rasterizer would run every mode's branch per pixel.
#include "render/ui_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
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

const char* kFragment = R"(
in vec2 uv;
uniform vec4 color;
uniform float inner;
uniform vec2 extent;
uniform vec2 box;
uniform float radius;
uniform float soft;
uniform float shine;
uniform sampler2D tex;
out vec4 fragment;
void main() {
#if MODE == 1
    {
        float d = length(uv * 2.0 - 1.0);
        float aa = fwidth(d);
        float a = 1.0 - smoothstep(1.0 - aa, 1.0, d);
        if (inner > 0.0) a *= smoothstep(inner - aa, inner, d);
        fragment = vec4(color.rgb, color.a * a);
    }
#elif MODE == 2
    fragment = vec4(color.rgb, color.a * texture(tex, uv).r);
#elif MODE == 3
    fragment = texture(tex, uv) * color;
#elif MODE == 4
    {
        vec2 p = (uv - 0.5) * extent;
        vec2 q = abs(p) - (box - vec2(radius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        float aa = max(fwidth(d), 1e-3);
        float a = soft > 0.0 ? 1.0 - smoothstep(-soft, soft, d) : clamp(0.5 - d / aa, 0.0, 1.0);
        vec3 rgb = color.rgb * (1.0 + shine * (0.5 - uv.y));
        fragment = vec4(rgb, color.a * a);
    }
#else
    fragment = color;
#endif
}
)";

// Two triangles of (x, y, u, v) over a rect.
std::vector<float> quad(const ScreenRect& r, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.width), y1 = float(r.y + r.height);
    return {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y0, u0, v0, x1, y1, u1, v1, x0, y1, u0, v1};
}

// Triangles of (x, y, u, v) over a rect less a hole in it, with the rect's coordinates.
std::vector<float> quad_around(const ScreenRect& r, const ScreenRect& hole) {
    const double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    const double hx0 = std::max(hole.x, x0), hy0 = std::max(hole.y, y0);
    const double hx1 = std::min(hole.x + hole.width, x1), hy1 = std::min(hole.y + hole.height, y1);
    if (hx1 <= hx0 || hy1 <= hy0) return quad(r);
    std::vector<float> v;
    v.reserve(4 * 24);
    const auto part = [&](double a0, double b0, double a1, double b1) {
        const float u0 = float((a0 - x0) / r.width), v0 = float((b0 - y0) / r.height);
        const float u1 = float((a1 - x0) / r.width), v1 = float((b1 - y0) / r.height);
        const float p0 = float(a0), q0 = float(b0), p1 = float(a1), q1 = float(b1);
        v.insert(v.end(),
                 {p0, q0, u0, v0, p1, q0, u1, v0, p1, q1, u1, v1, p0, q0, u0, v0, p1, q1, u1, v1, p0, q1, u0, v1});
    };
    part(x0, y0, x1, hy0);
    part(x0, hy1, x1, y1);
    part(x0, hy0, hx0, hy1);
    part(hx1, hy0, x1, hy1);
    return v;
}

// Triangles of (x, y, u, v) covering the pixels a ring filling `r` can colour: a band from
// inside its inner rim's antialiased edge to outside its outer rim. The shape's coordinate runs
// over `r` as on a quad, so each pixel gets the same colour, and a thin ring costs its own
// pixels instead of its whole square. A ring too thick for a hole is the quad.
std::vector<float> ring(const ScreenRect& r, double inner) {
    using std::numbers::pi;
    const double small = std::min(r.width, r.height) / 2, large = std::max(r.width, r.height) / 2;
    // Radii where the rim is 1: the hole stays inside the inner rim by its antialiasing (up
    // to √2 pixels) and a pixel.
    const double hole = inner - (std::numbers::sqrt2 + 1) / small;
    if (hole <= 0) return quad(r);
    // Enough sides that the band strays less than half a pixel outside the rim, which it
    // clears by a pixel.
    const int sides = std::clamp(int(std::ceil(pi / std::acos(std::max(0.0, 1 - 0.5 / large)))), 8, 128);
    const double step = 2 * pi / sides;
    const double outer = (1 + 1 / small) / std::cos(step / 2);
    std::vector<float> v;
    v.reserve(size_t(sides) * 24);
    const auto corner = [&](double d, int i) {
        const double u = 0.5 + 0.5 * d * std::cos(i * step), w = 0.5 + 0.5 * d * std::sin(i * step);
        v.insert(v.end(), {float(r.x + u * r.width), float(r.y + w * r.height), float(u), float(w)});
    };
    for (int i = 0; i < sides; ++i) {
        corner(outer, i), corner(outer, i + 1), corner(hole, i + 1);
        corner(outer, i), corner(hole, i + 1), corner(hole, i);
    }
    return v;
}

}  // namespace

UiPainter::UiPainter(const Font& font) : font_(font) {
    for (size_t mode = 0; mode < shaders_.size(); ++mode) {
        const std::string source = "#version 330 core\n#define MODE " + std::to_string(mode) + "\n" + kFragment;
        shaders_[mode] = std::make_unique<Shader>(kVertex, source.c_str());
    }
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
    gl::Disable(GL_SCISSOR_TEST);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& shader : shaders_) {
        shader->use();
        shader->set("screen", glm::vec2(width_, height_));
        shader->set("tex", 0);
    }
}

void UiPainter::draw(std::vector<float> vertices, const ScreenRect& pivot, Mode mode, const engine::Color& c,
                     GLuint texture, const Shape& shape) {
    const int count = static_cast<int>(vertices.size() / 4);
    if (c.a <= 0 || count == 0) return;
    if (pivot.degrees != 0) {
        const double a = pivot.degrees * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
        const double cx = pivot.center_x(), cy = pivot.center_y();
        for (size_t i = 0; i < vertices.size(); i += 4) {
            const double dx = vertices[i] - cx, dy = vertices[i + 1] - cy;
            vertices[i] = float(cx + dx * cs - dy * sn);
            vertices[i + 1] = float(cy + dx * sn + dy * cs);
        }
    }
    Shader& shader = *shaders_[mode];
    shader.use();
    shader.set("color", to_vec4(c));
    if (mode == disc) shader.set("inner", shape.inner);
    if (mode == rounded_box) {
        shader.set("extent", shape.extent);
        shader.set("box", shape.box);
        shader.set("radius", shape.radius);
        shader.set("soft", shape.soft);
        shader.set("shine", shape.shine);
    }
    if (texture) {
        gl::ActiveTexture(GL_TEXTURE0);
        gl::BindTexture(GL_TEXTURE_2D, texture);
    }
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, count);
}

void UiPainter::rect(const ScreenRect& r, const engine::Color& c) { draw(quad(r), r, flat, c, 0, {}); }

ScreenRect UiPainter::solid_core(const ScreenRect& r, double radius) {
    // Inside the corners' arcs, and a pixel and a half inside the antialiased edge.
    const double corner = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
    const double inset = corner * (1 - std::numbers::sqrt2 / 2) + 1.5;
    return {r.x + inset, r.y + inset, std::max(0.0, r.width - 2 * inset), std::max(0.0, r.height - 2 * inset)};
}

void UiPainter::rounded(const ScreenRect& r, double radius, const engine::Color& c, double soft, double shine,
                        const ScreenRect& hidden) {
    const double margin = soft + 1;
    const ScreenRect grown{r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin, r.degrees};
    Shape shape;
    shape.extent = {float(grown.width), float(grown.height)};
    shape.box = {float(r.width / 2), float(r.height / 2)};
    shape.radius = float(std::clamp(radius, 0.0, std::min(r.width, r.height) / 2));
    shape.soft = float(soft);
    shape.shine = float(shine);
    draw(r.degrees == 0 ? quad_around(grown, hidden) : quad(grown), r, rounded_box, c, 0, shape);
}

void UiPainter::ellipse(const ScreenRect& r, const engine::Color& c, double inner) {
    Shape shape;
    shape.inner = float(inner);
    // A filled disc is most of its square: the quad costs less than a polygon's many edges.
    draw(inner > 0 ? ring(r, inner) : quad(r), r, disc, c, 0, shape);
}

void UiPainter::texture(const ScreenRect& r, GLuint texture, const engine::Color& tint) {
    draw(quad(r), r, rgba_texture, tint, texture, {});
}

void UiPainter::arrow(const ScreenRect& r, double degrees, const engine::Color& c) {
    const double a = degrees * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    const double cx = r.center_x(), cy = r.center_y(), hw = r.width / 2, hh = r.height / 2;
    const double points[3][2] = {{0, -hh}, {hw, hh}, {-hw, hh}};
    std::vector<float> v;
    for (const auto& p : points)
        v.insert(v.end(), {float(cx + p[0] * cs - p[1] * sn), float(cy + p[0] * sn + p[1] * cs), 0, 0});
    draw(std::move(v), {}, flat, c, 0, {});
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
    draw(std::move(shadow), r, alpha_texture, {0, 0, 0, c.a * 0.45}, atlas_, {});
    draw(std::move(v), r, alpha_texture, c, atlas_, {});
}

void UiPainter::clip(const ScreenRect& r) {
    gl::Enable(GL_SCISSOR_TEST);
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    const int x1 = int(std::ceil(r.x + r.width)), y1 = int(std::ceil(r.y + r.height));
    gl::Scissor(x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UiPainter::unclip() { gl::Disable(GL_SCISSOR_TEST); }

}  // namespace render
