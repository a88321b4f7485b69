// The 3D pass: a depth pass from the sun into the shadow map, a depth-only pass and the lit
// pass of the opaque meshes, the sky behind them, then see-through meshes and particles.
#include "render/scene_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/fx/light.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/render_settings.h"
#include "render/mesh_builder.h"
#include "render/quality_presets.h"
#include "render/ui_painter.h"

namespace render {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in mat3 normal_matrix;
layout(location = 9) in vec4 color_in;
layout(location = 10) in vec4 vertex_color;  // white for the primitives
uniform mat4 view_proj;
uniform mat4 light_view_proj;
uniform float shadow_texel;  // one shadow-map texel, in metres
out vec3 world_pos;
out vec3 world_normal;
out vec4 light_pos;
out vec4 color;
invariant gl_Position;
void main() {
    vec4 w = model * vec4(position, 1.0);
    world_pos = w.xyz;
    world_normal = normal_matrix * normal;
    color = color_in * vertex_color;
    // Looked up a texel and a half off the surface: enough that a face never shadows itself in
    // stripes, little enough that a shadow starts at the feet that cast it.
    light_pos = light_view_proj * (w + vec4(normalize(world_normal) * (1.5 * shadow_texel), 0.0));
    gl_Position = view_proj * (model * vec4(position, 1.0));
}
)";

// Compiled once per number of point lights, so the light loop has a fixed length.
const char* kLitFragment = R"(
in vec3 world_pos;
in vec3 world_normal;
in vec4 light_pos;
in vec4 color;
uniform vec3 sun_dir;
uniform vec3 sun_color;
uniform vec3 ambient;
uniform sampler2DShadow shadow_map;
uniform vec3 eye;
uniform float far_clip;
uniform vec3 fog_color;
#if POINT_LIGHTS > 0
uniform vec3 point_pos[POINT_LIGHTS];
uniform vec3 point_color[POINT_LIGHTS];
uniform float point_range[POINT_LIGHTS];
uniform vec3 point_dir[POINT_LIGHTS];   // spot lights: where the cone points
uniform float point_cone[POINT_LIGHTS]; // cosine of the cone's half angle; below -1 for none
#endif
out vec4 fragment;
uniform float shadow_step;  // a texel in the map's 0..1 coordinates
float shadow_at(vec3 p) {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Each tap is already a filtered comparison of four texels.
#if SHADOW_TAPS == 1
    return texture(shadow_map, p);
#else
    float d = 0.75 * shadow_step;
    return 0.25 * (texture(shadow_map, p + vec3(-d, -d, 0.0)) + texture(shadow_map, p + vec3(d, -d, 0.0)) +
                   texture(shadow_map, p + vec3(-d, d, 0.0)) + texture(shadow_map, p + vec3(d, d, 0.0)));
#endif
#endif
}
void main() {
    vec3 n = normalize(world_normal);
    float sun = max(dot(n, -sun_dir), 0.0) * shadow_at(light_pos.xyz / light_pos.w * 0.5 + 0.5);
    // Sky light from above, less from the ground.
    vec3 light = ambient * (0.7 + 0.6 * (n.y * 0.5 + 0.5)) + sun_color * sun;
    // A weak fill from the viewer keeps the sides turned away from the sun readable.
    light += sun_color * 0.3 * max(dot(n, normalize(eye - world_pos)), 0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = point_pos[i] - world_pos;
        vec3 l = normalize(d);
        float k = clamp(1.0 - length(d) / point_range[i], 0.0, 1.0);
        float cone = point_cone[i] < -1.0 ? 1.0
                   : smoothstep(point_cone[i], mix(point_cone[i], 1.0, 0.25), dot(-l, point_dir[i]));
        light += point_color[i] * k * k * cone * max(dot(n, l), 0.0);
    }
#endif
    // A soft shoulder instead of a hard clip: bright sunlit faces keep their shading.
    vec3 c = 1.0 - exp(-1.6 * color.rgb * light);
    // Thickening from a third of the way out, so the far clip is never a visible edge.
    float fog = smoothstep(far_clip * 0.33, far_clip, length(world_pos - eye));
    fragment = vec4(mix(c, fog_color, fog), color.a);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in mat4 model;
uniform mat4 view_proj;
invariant gl_Position;
void main() { gl_Position = view_proj * (model * vec4(position, 1.0)); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 centre;
layout(location = 1) in vec2 corner;
layout(location = 2) in float size;
layout(location = 3) in vec4 color_in;
uniform mat4 view_proj;
uniform vec3 right;
uniform vec3 up;
out vec2 uv;
out vec4 color;
void main() {
    uv = corner;
    color = color_in;
    gl_Position = view_proj * vec4(centre + (right * corner.x + up * corner.y) * size * 0.5, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec2 uv;
in vec4 color;
out vec4 fragment;
void main() {
    float a = 1.0 - smoothstep(0.2, 1.0, length(uv));
    fragment = vec4(color.rgb, color.a * a);
}
)";

// The sky, drawn after the opaque meshes over the pixels they left at the far plane: the
// zenith colour high up, paling to the horizon, a darker band below it. The colour is worked
// out per pixel and dithered, so the gradient shows no steps.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 inverse_view_proj;
out vec4 far_point;
void main() {
    // One triangle over the whole view, at the far plane.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    far_point = inverse_view_proj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec4 far_point;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
out vec4 fragment;
void main() {
    float up = normalize(far_point.xyz / far_point.w - eye).y;
    vec3 c = up > 0.0 ? mix(horizon, zenith, pow(up, 0.6))
                      : mix(horizon, horizon * 0.55, min(-up / 0.25, 1.0));
    // Half a step of 8-bit colour either way breaks the gradient's steps into noise.
    float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    fragment = vec4(c + (n - 0.5) / 255.0, 1.0);
}
)";

glm::vec3 to_vec3(const engine::Vec3& v) { return {float(v.x), float(v.y), float(v.z)}; }
glm::vec3 rgb(const engine::Color& c, double intensity = 1) {
    return {float(c.r * intensity), float(c.g * intensity), float(c.b * intensity)};
}

// Half sizes of the unit primitives, in enum order (box, sphere, cylinder, capsule, plane).
constexpr glm::vec3 kHalfExtents[5] = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}, {5, 0, 5}};

// The six planes of a view's clip volume, to skip what it cannot see.
class Frustum {
public:
    explicit Frustum(const glm::mat4& m) {
        const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                                  {m[0][1], m[1][1], m[2][1], m[3][1]},
                                  {m[0][2], m[1][2], m[2][2], m[3][2]},
                                  {m[0][3], m[1][3], m[2][3], m[3][3]}};
        for (int i = 0; i < 3; ++i) {
            planes_[2 * i] = row[3] + row[i];
            planes_[2 * i + 1] = row[3] - row[i];
        }
        for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
    }
    bool sees(const glm::vec3& center, float radius) const {
        for (const glm::vec4& p : planes_)
            if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
        return true;
    }

private:
    glm::vec4 planes_[6];
};

// The sun's view of the shadowed square around `focus`. The square moves in whole steps of an
// eighth of its side (a whole number of texels), so while the camera stays within a step the
// view is the same and the still casters' kept depth holds; it also keeps shadow edges from
// crawling as the camera moves.
glm::mat4 sun_view_proj(const glm::vec3& focus, const glm::vec3& sun_dir) {
    constexpr float kExtent = SceneRenderer::kShadowExtent, kStep = kExtent / 4;
    const glm::vec3 light_up = std::abs(sun_dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0), sun_dir, light_up);
    const glm::vec3 at = glm::round(glm::vec3(turn * glm::vec4(focus, 1)) / kStep) * kStep;
    // The sun looks from 200 m before the square's centre.
    const glm::mat4 view = glm::translate(glm::mat4(1), glm::vec3(-at.x, -at.y, 200.0f - at.z)) * turn;
    return glm::orthoLH_NO(-kExtent, kExtent, -kExtent, kExtent, 1.0f, 400.0f) * view;
}

// Vertex data into a new vertex array: position at 0, normal at 1, the per-vertex colour at 10
// when the mesh has one, and the instance attributes 2-9 stepping once per instance.
template <typename Vertex>
void upload(GLuint& vao, GLuint& vbo, GLuint& ibo, const std::vector<Vertex>& vertices,
            const std::vector<uint32_t>& indices, bool colours) {
    gl::GenVertexArrays(1, &vao);
    gl::GenBuffers(1, &vbo);
    gl::GenBuffers(1, &ibo);
    gl::BindVertexArray(vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl::BufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(0);
    gl::EnableVertexAttribArray(1);
    if (colours) {
        gl::VertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(6 * sizeof(float)));
        gl::EnableVertexAttribArray(10);
    }
    for (int a = 2; a <= 9; ++a) {
        gl::EnableVertexAttribArray(a);
        gl::VertexAttribDivisor(a, 1);
    }
}

glm::mat4 model_matrix(const engine::Transform& t) {
    const glm::mat4 rotation = glm::mat4_cast(glm::quat(t.rotation()));
    return glm::scale(glm::translate(glm::mat4(1), to_vec3(t.position())) * rotation, to_vec3(t.lossy_scale()));
}

}  // namespace

// What the meshes of one instanced draw share. The lit pass shades each kind with only the
// work it needs: no shadow lookups outside the sun's shadowed box, no loop over lights that
// cannot reach it. Ordered so that the draws of one lit program follow each other.
struct SceneRenderer::Kind {
    bool shadowed;    // inside the sun's shadowed box
    uint8_t lights;   // bit i: point light i reaches it
    int mesh;
    bool opaque;
    bool casts_shadow;
    bool culled;      // shows its outside only: closed, and not mirrored
    auto operator<=>(const Kind&) const = default;
};

struct SceneRenderer::Item {
    Kind kind;
    glm::mat4 model;
    glm::vec3 center;
    float radius;
    glm::vec4 color;
};

// One instanced draw: items [first, first + count), all of one kind.
struct SceneRenderer::Run {
    Kind kind;
    size_t first;
    size_t count;
};

namespace {

// The lit programs by shadow filtering: none, one tap, four taps.
constexpr int kShadowTaps[3] = {0, 1, 4};
int taps_index(int taps) { return taps <= 0 ? 0 : taps == 1 ? 1 : 2; }

}  // namespace

SceneRenderer::SceneRenderer() {
    for (int t = 0; t < 3; ++t)
        for (size_t n = 0; n <= kMaxPointLights; ++n) {
            const std::string fragment = "#version 330 core\n#define POINT_LIGHTS " + std::to_string(n) +
                                         "\n#define SHADOW_TAPS " + std::to_string(kShadowTaps[t]) + "\n" +
                                         kLitFragment;
            lit_[t][n] = std::make_unique<Shader>(kLitVertex, fragment.c_str());
        }
    depth_ = std::make_unique<Shader>(kDepthVertex, kDepthFragment);
    particle_ = std::make_unique<Shader>(kParticleVertex, kParticleFragment);
    sky_ = std::make_unique<Shader>(kSkyVertex, kSkyFragment);

    for (int p = 0; p < 5; ++p) {
        const MeshData data = build_mesh(static_cast<engine::Primitive>(p));
        GpuMesh& m = meshes_[p];
        upload(m.vao, m.vbo, m.ibo, data.vertices, data.indices, false);
        m.count = static_cast<GLsizei>(data.indices.size());
    }
    // What a mesh without colours of its own reads for them.
    gl::VertexAttrib4f(10, 1, 1, 1, 1);

    gl::GenBuffers(1, &instance_vbo_);
    gl::GenVertexArrays(1, &particle_vao_);
    gl::GenBuffers(1, &particle_vbo_);
    gl::BindVertexArray(particle_vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
    const GLsizei stride = 10 * sizeof(float);
    const int sizes[4] = {3, 2, 1, 4};
    for (int a = 0, offset = 0; a < 4; offset += sizes[a], ++a) {
        gl::VertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
        gl::EnableVertexAttribArray(a);
    }
    gl::GenVertexArrays(1, &sky_vao_);
}

namespace {

void free_mesh(const GLuint& vao, const GLuint& vbo, const GLuint& ibo) {
    gl::DeleteBuffers(1, &vbo);
    gl::DeleteBuffers(1, &ibo);
    gl::DeleteVertexArrays(1, &vao);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) free_mesh(m.vao, m.vbo, m.ibo);
    for (auto& [key, m] : uploaded_) free_mesh(m.gpu.vao, m.gpu.vbo, m.gpu.ibo);
    for (DepthMap* map : {&shadow_map_, &still_map_}) {
        gl::DeleteFramebuffers(1, &map->fbo);
        gl::DeleteTextures(1, &map->texture);
    }
    use_scaled_frame(0, 0);
    gl::DeleteBuffers(1, &instance_vbo_);
    gl::DeleteBuffers(1, &particle_vbo_);
    gl::DeleteVertexArrays(1, &particle_vao_);
    gl::DeleteVertexArrays(1, &sky_vao_);
}

int SceneRenderer::mesh_id(const engine::MeshRef& mesh) {
    auto found = uploaded_.find(mesh.get());
    // A new mesh may sit where a freed one was.
    if (found != uploaded_.end() && found->second.source.lock() == mesh) return found->second.id;
    if (found != uploaded_.end()) {
        by_id_[found->second.id - 5] = nullptr;
        free_mesh(found->second.gpu.vao, found->second.gpu.vbo, found->second.gpu.ibo);
        uploaded_.erase(found);
    }
    const auto free_slot = std::find(by_id_.begin(), by_id_.end(), nullptr);
    const int id = 5 + static_cast<int>(free_slot - by_id_.begin());
    if (free_slot == by_id_.end()) by_id_.push_back(nullptr);
    UploadedMesh& m = uploaded_[mesh.get()] = {mesh, {}, id};
    upload(m.gpu.vao, m.gpu.vbo, m.gpu.ibo, mesh->vertices, mesh->indices, true);
    m.gpu.count = static_cast<GLsizei>(mesh->indices.size());
    by_id_[id - 5] = &m.gpu;
    return id;
}

const SceneRenderer::GpuMesh& SceneRenderer::gpu_mesh(int id) const {
    return id < 5 ? meshes_[id] : *by_id_[id - 5];
}

void SceneRenderer::drop_unused_meshes() {
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        by_id_[it->second.id - 5] = nullptr;
        free_mesh(it->second.gpu.vao, it->second.gpu.vbo, it->second.gpu.ibo);
        it = uploaded_.erase(it);
    }
}

void SceneRenderer::use_shadow_map(int size) {
    if (size == shadow_map_size_) return;
    for (DepthMap* map : {&shadow_map_, &still_map_}) make_depth_map(*map, size);
    shadow_map_size_ = size;
}

void SceneRenderer::make_depth_map(DepthMap& map, int size) {
    if (!map.texture) {
        gl::GenTextures(1, &map.texture);
        gl::GenFramebuffers(1, &map.fbo);
    }
    gl::BindTexture(GL_TEXTURE_2D, map.texture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::BindFramebuffer(GL_FRAMEBUFFER, map.fbo);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    gl::DrawBuffer(GL_NONE);
    gl::ReadBuffer(GL_NONE);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::use_scaled_frame(int width, int height) {
    if (width == scaled_width_ && height == scaled_height_) return;
    free_frame_buffer(scaled_);
    scaled_width_ = width;
    scaled_height_ = height;
    if (width > 0 && height > 0) make_frame_buffer(scaled_, width, height);
}

void SceneRenderer::draw_sky(const glm::mat4& inverse_view_proj, const glm::vec3& eye, const glm::vec3& zenith,
                             const glm::vec3& horizon) {
    sky_->use();
    sky_->set("inverse_view_proj", inverse_view_proj);
    sky_->set("eye", eye);
    sky_->set("zenith", zenith);
    sky_->set("horizon", horizon);
    gl::BindVertexArray(sky_vao_);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

std::vector<SceneRenderer::Run> SceneRenderer::make_runs(std::vector<Item>& items, std::vector<float>& instances) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.kind < b.kind; });
    std::vector<Run> runs;
    size_t index = instances.size() / kInstanceFloats;
    for (const Item& item : items) {
        if (runs.empty() || runs.back().kind != item.kind) runs.push_back({item.kind, index, 0});
        ++runs.back().count;
        ++index;
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
        instances.insert(instances.end(), &item.model[0][0], &item.model[0][0] + 16);
        instances.insert(instances.end(), &normal[0][0], &normal[0][0] + 9);
        instances.insert(instances.end(), &item.color[0], &item.color[0] + 4);
    }
    return runs;
}

void SceneRenderer::draw_casters(const std::vector<Run>& runs) {
    for (const Run& run : runs) draw_run(run, true);
}

void SceneRenderer::draw_run(const Run& run, bool shadow_pass) {
    // See-through meshes show their far side through the near one.
    if (run.kind.culled && (shadow_pass || run.kind.opaque))
        gl::Enable(GL_CULL_FACE);
    else
        gl::Disable(GL_CULL_FACE);
    const GpuMesh& m = gpu_mesh(run.kind.mesh);
    gl::BindVertexArray(m.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    // Model columns at 2-5, normal matrix columns at 6-8, colour at 9.
    const size_t base = run.first * kInstanceFloats * sizeof(float);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (int c = 0; c < 4; ++c)
        gl::VertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
    for (int c = 0; c < 3; ++c)
        gl::VertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(base + (16 + c * 3) * sizeof(float)));
    gl::VertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 25 * sizeof(float)));
    gl::DrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.count));
}

SceneStats SceneRenderer::draw(const engine::World& world, const RenderTarget& window_target) {
    SceneStats stats;
    const QualityPreset& preset = current_quality_preset();
    engine::Camera* camera = engine::Camera::main();
    const engine::Color background = camera ? camera->background : engine::Camera().background;
    const engine::MaterialRef sky = camera ? engine::render_settings().skybox : nullptr;
    const glm::vec3 zenith = sky && sky->has_property("_Color") ? rgb(sky->color()) : glm::vec3(0.32f, 0.55f, 0.9f);
    const glm::vec3 horizon = glm::mix(zenith, glm::vec3(1.0f), 0.55f);

    // Below full scale the scene draws into a smaller frame, scaled up onto the window's at the end.
    RenderTarget target = window_target;
    const bool scaled = preset.render_scale < 1 && camera;
    if (scaled) {
        target = {0, 0, 0, std::max(1, int(window_target.width * preset.render_scale)),
                  std::max(1, int(window_target.height * preset.render_scale))};
        use_scaled_frame(target.width, target.height);
        target.framebuffer = scaled_.fbo;
    }
    gl::ClearColor(float(background.r), float(background.g), float(background.b), 1);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::Viewport(target.x, target.y, target.width, target.height);
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(target.x, target.y, target.width, target.height);
    // A sky paints every pixel the meshes leave.
    gl::Clear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Disable(GL_SCISSOR_TEST);
    if (!camera) return stats;
    drop_unused_meshes();

    // The draw distance: the camera's far clip, or the preset's when that is nearer.
    const float far_clip = std::min(float(camera->far_clip), preset.draw_distance);
    const engine::Transform& ct = camera->transform();
    const glm::vec3 eye = to_vec3(ct.position()), forward = to_vec3(ct.forward()), up = to_vec3(ct.up());
    const glm::mat4 view = glm::lookAtLH(eye, eye + forward, up);
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(float(camera->field_of_view)),
                                                 float(target.width) / float(target.height), float(camera->near_clip), far_clip);
    const glm::mat4 view_proj = proj * view;

    // The sun: the first live directional light, or a default one from above and behind.
    // Point and spot lights: the ones nearest the camera, as many as the preset allows.
    glm::vec3 sun_dir = to_vec3(engine::normalized(engine::quat_euler(50, -30, 0) * engine::vec_forward));
    glm::vec3 sun_color(1.0f, 0.96f, 0.9f);
    std::vector<const engine::Light*> points;
    bool have_sun = false;
    // The world keeps these lists as components come and go, so a frame walks no world.
    const std::vector<engine::MeshRenderer*> renderers = world.live_components<engine::MeshRenderer>();
    const std::vector<engine::Light*> lights = world.live_components<engine::Light>();
    const std::vector<engine::ParticleSystem*> systems = world.live_components<engine::ParticleSystem>();
    for (const engine::Light* l : lights) {
        if (l->type != engine::LightType::directional) {
            points.push_back(l);
        } else if (!have_sun) {
            sun_dir = glm::normalize(to_vec3(l->transform().forward()));
            sun_color = rgb(l->color, l->intensity);
            have_sun = true;
        }
    }
    const auto distance_to_eye = [&eye](const engine::Light* l) { return glm::length(to_vec3(l->transform().position()) - eye); };
    std::sort(points.begin(), points.end(),
              [&](const engine::Light* a, const engine::Light* b) { return distance_to_eye(a) < distance_to_eye(b); });
    points.resize(std::min(points.size(), std::min(kMaxPointLights, size_t(preset.lights))));
    stats.lights = static_cast<int>(points.size());

    glm::vec3 point_pos[kMaxPointLights], point_color[kMaxPointLights], point_dir[kMaxPointLights];
    for (size_t i = 0; i < points.size(); ++i) {
        point_pos[i] = to_vec3(points[i]->transform().position());
        point_color[i] = rgb(points[i]->color, points[i]->intensity);
        point_dir[i] = glm::normalize(to_vec3(points[i]->transform().forward()));
    }

    const bool shadows = preset.shadow_map_size > 0;
    const glm::mat4 light_view_proj = sun_view_proj(eye + forward * (kShadowExtent * 0.6f), sun_dir);
    const float texel = shadows ? 2 * kShadowExtent / float(preset.shadow_map_size) : 0.0f;
    if (shadows) still_casters_.begin_frame();

    // What each view sees: the camera its frustum, the sun its shadowed box (casters only).
    const Frustum camera_view(view_proj), sun_view(light_view_proj);
    std::vector<Item> seen, still, moving;
    for (const engine::MeshRenderer* r : renderers) {
        const engine::Object* o = &r->object();
        const engine::Vec3 s = o->transform().lossy_scale();
        if (s.x == 0 || s.y == 0 || s.z == 0) continue;
        const engine::MaterialRef m = r->shared_material();
        const glm::vec4 c = to_vec4(m ? m->color() : engine::Color{});
        const glm::mat4 model = model_matrix(o->transform());
        int mesh = static_cast<int>(r->primitive);
        glm::vec3 half = kHalfExtents[mesh], middle(0);
        if (r->mesh) {
            if (r->mesh->indices.empty()) continue;
            mesh = mesh_id(r->mesh);
            half = to_vec3((r->mesh->bounds_max - r->mesh->bounds_min) / 2.0);
            middle = to_vec3((r->mesh->bounds_max + r->mesh->bounds_min) / 2.0);
        }
        const float radius = glm::length(half * glm::abs(to_vec3(s)));
        const bool culled = (r->mesh || r->primitive != engine::Primitive::plane) &&
                            glm::determinant(glm::mat3(model)) > 0;
        const glm::vec3 center(model * glm::vec4(middle, 1));
        uint8_t lights = 0;
        for (size_t i = 0; i < points.size(); ++i)
            if (glm::length(point_pos[i] - center) < radius + float(points[i]->range)) lights |= uint8_t(1u << i);
        // Outside the sun's box a shadow lookup always finds light; the margin covers the
        // lookup's step off the surface.
        const bool in_sun_box = shadows && sun_view.sees(center, radius + 2 * texel);
        const Item item{{in_sun_box, lights, mesh, c.w >= 1, r->cast_shadows, culled}, model, center, radius, c};
        if (camera_view.sees(item.center, item.radius)) seen.push_back(item);
        if (in_sun_box && r->cast_shadows) {
            // A run-time mesh by its own address: its id may pass to a later one.
            const void* shape = r->mesh ? static_cast<const void*>(r->mesh.get()) : &meshes_[mesh];
            (still_casters_.still(r, shape, model) ? still : moving).push_back(item);
        }
    }
    stats.meshes = static_cast<int>(seen.size());
    stats.shadow_casters = static_cast<int>(still.size() + moving.size());
    // The still casters' depth is kept from the frame that last drew them while nothing about
    // them changed; the moving ones go over a copy of it.
    const bool redraw_still = shadows && still_casters_.changed(light_view_proj, preset.shadow_map_size);
    if (!shadows) still_casters_.forget_drawn();
    std::vector<float> instances;
    const std::vector<Run> runs = make_runs(seen, instances);
    const std::vector<Run> still_runs = redraw_still ? make_runs(still, instances) : std::vector<Run>{};
    const std::vector<Run> moving_runs = make_runs(moving, instances);
    gl::BindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(float), instances.data(), GL_STREAM_DRAW);

    // Closed meshes show only their outside. The shadow map keeps their sides turned away from
    // the sun, so a lit face never compares against its own depth (no acne), while a shadow
    // still starts where the caster meets the ground.
    gl::FrontFace(GL_CW);
    depth_->use();
    GLuint shadow_map = 0;
    if (shadows) {
        const int size = preset.shadow_map_size;
        use_shadow_map(size);
        gl::Viewport(0, 0, size, size);
        gl::Enable(GL_POLYGON_OFFSET_FILL);
        gl::PolygonOffset(1.0f, 2.0f);
        depth_->set("view_proj", light_view_proj);
        gl::CullFace(GL_FRONT);
        if (redraw_still) {
            gl::BindFramebuffer(GL_FRAMEBUFFER, still_map_.fbo);
            gl::Clear(GL_DEPTH_BUFFER_BIT);
            draw_casters(still_runs);
        }
        shadow_map = still_map_.texture;
        if (!moving_runs.empty()) {
            gl::BindFramebuffer(GL_READ_FRAMEBUFFER, still_map_.fbo);
            gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, shadow_map_.fbo);
            gl::BlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            gl::BindFramebuffer(GL_FRAMEBUFFER, shadow_map_.fbo);
            draw_casters(moving_runs);
            shadow_map = shadow_map_.texture;
        }
        gl::CullFace(GL_BACK);
        gl::Disable(GL_POLYGON_OFFSET_FILL);
    }

    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::Viewport(target.x, target.y, target.width, target.height);
    if (preset.depth_pass) {
        // Depth first, so the costly lit shading runs once a pixel, for the nearest surface.
        gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        depth_->set("view_proj", view_proj);
        for (const Run& run : runs)
            if (run.kind.opaque) draw_run(run, false);
        gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl::DepthFunc(GL_LEQUAL);
        gl::DepthMask(GL_FALSE);
    }

    // Lit pass, over the depth pass's nearest surfaces or, without one, writing the depth.
    // Each kind's program: shadow lookups only inside the sun's box, and a loop over only the
    // lights that reach it.
    const auto use_lit = [&](const Kind& kind) {
        Shader& lit = *lit_[kind.shadowed ? taps_index(preset.shadow_taps) : 0][std::popcount(kind.lights)];
        lit.use();
        lit.set("view_proj", view_proj);
        lit.set("light_view_proj", light_view_proj);
        lit.set("shadow_texel", texel);
        lit.set("shadow_step", shadows ? 1.0f / float(preset.shadow_map_size) : 0.0f);
        lit.set("sun_dir", sun_dir);
        lit.set("sun_color", sun_color);
        lit.set("ambient", rgb(engine::render_settings().ambient));
        lit.set("eye", eye);
        lit.set("far_clip", far_clip);
        // With a sky the distance fades into its horizon, else into the camera's background.
        lit.set("fog_color", sky ? horizon : rgb(background));
        lit.set("shadow_map", 0);
        // The reaching lights in the frame's order, so they add up as they would with all.
        glm::vec3 pos[kMaxPointLights], color[kMaxPointLights], dir[kMaxPointLights];
        int n = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            if (!(kind.lights & (1u << i))) continue;
            const std::string index = "[" + std::to_string(n) + "]";
            lit.set(("point_range" + index).c_str(), float(std::max(points[i]->range, 0.01)));
            const bool spot = points[i]->type == engine::LightType::spot;
            lit.set(("point_cone" + index).c_str(),
                    spot ? float(std::cos(glm::radians(std::clamp(points[i]->spot_angle, 1.0, 179.0) / 2))) : -2.0f);
            pos[n] = point_pos[i];
            color[n] = point_color[i];
            dir[n] = point_dir[i];
            ++n;
        }
        if (n == 0) return;
        lit.set_array("point_pos", pos, n);
        lit.set_array("point_color", color, n);
        lit.set_array("point_dir", dir, n);
    };
    // The opaque or see-through runs, switching programs only between kinds that differ in
    // shadowing or lights.
    const auto draw_lit = [&](bool opaque) {
        const Kind* in_use = nullptr;
        for (const Run& run : runs) {
            if (run.kind.opaque != opaque) continue;
            if (!in_use || in_use->shadowed != run.kind.shadowed || in_use->lights != run.kind.lights)
                use_lit(run.kind);
            in_use = &run.kind;
            draw_run(run, false);
        }
    };
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, shadow_map);
    draw_lit(true);
    gl::Disable(GL_CULL_FACE);

    // The sky fills what the opaque meshes left at the far plane.
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    if (sky) draw_sky(glm::inverse(view_proj), eye, zenith, horizon);

    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw_lit(false);
    stats.particles = draw_particles(systems, view_proj, to_vec3(ct.right()), up, preset.particle_share);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);

    if (scaled) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, scaled_.fbo);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, window_target.framebuffer);
        gl::BlitFramebuffer(0, 0, target.width, target.height, window_target.x, window_target.y,
                            window_target.x + window_target.width, window_target.y + window_target.height,
                            GL_COLOR_BUFFER_BIT, preset.smooth_upscale ? GL_LINEAR : GL_NEAREST);
        gl::BindFramebuffer(GL_FRAMEBUFFER, window_target.framebuffer);
        gl::Viewport(window_target.x, window_target.y, window_target.width, window_target.height);
    }
    return stats;
}

int SceneRenderer::draw_particles(const std::vector<engine::ParticleSystem*>& systems,
                                  const glm::mat4& view_proj, const glm::vec3& right, const glm::vec3& up,
                                  float share) {
    std::vector<float> v;
    for (const engine::ParticleSystem* ps : systems) {
        const auto& particles = ps->particles();
        // An even spread of the share: particle i is drawn when the running count steps up.
        for (size_t i = 0; i < particles.size(); ++i) {
            if (std::floor((i + 1) * share) == std::floor(i * share)) continue;
            const engine::Particle& p = particles[i];
            const float fade = p.lifetime > 0 ? float(std::clamp(1 - p.age / p.lifetime, 0.0, 1.0)) : 1.0f;
            const glm::vec3 c = to_vec3(p.position);
            for (auto [cx, cy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}})
                v.insert(v.end(), {c.x, c.y, c.z, float(cx), float(cy), float(p.size), float(p.color.r),
                                   float(p.color.g), float(p.color.b), float(p.color.a) * fade});
        }
    }
    if (v.empty()) return 0;
    particle_->use();
    particle_->set("view_proj", view_proj);
    particle_->set("right", right);
    particle_->set("up", up);
    gl::BindVertexArray(particle_vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, v.size() * sizeof(float), v.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 10));
    return static_cast<int>(v.size() / 60);
}

}  // namespace render
