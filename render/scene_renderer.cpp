// The 3D pass: a depth pass from the sun into the shadow map, then the lit pass, then
// particles.
#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/fx/light.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/render_settings.h"
#include "render/mesh_builder.h"
#include "render/ui_painter.h"

namespace render {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in mat3 normal_matrix;
layout(location = 9) in vec4 color_in;
uniform mat4 view_proj;
uniform mat4 light_view_proj;
out vec3 world_pos;
out vec3 world_normal;
out vec4 light_pos;
out vec4 color;
invariant gl_Position;
void main() {
    vec4 w = model * vec4(position, 1.0);
    world_pos = w.xyz;
    world_normal = normal_matrix * normal;
    color = color_in;
    // Looked up a little off the surface, so a face does not shadow itself in stripes.
    light_pos = light_view_proj * (w + vec4(normalize(world_normal) * 0.12, 0.0));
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
float shadow_at(vec3 p) {
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One tap: the linear filter of the depth comparison already softens the edge.
    return texture(shadow_map, vec3(p.xy, p.z - 0.0008));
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
    float fog = smoothstep(far_clip * 0.55, far_clip, length(world_pos - eye));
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

glm::mat4 model_matrix(const engine::Transform& t) {
    const glm::mat4 rotation = glm::mat4_cast(glm::quat(t.rotation()));
    return glm::scale(glm::translate(glm::mat4(1), to_vec3(t.position())) * rotation, to_vec3(t.lossy_scale()));
}

// The sky's colour looking along `direction`: the zenith colour high up, paling to the
// horizon, a darker band below it.
constexpr float kSkyBandDepth = 0.25f;  // how far below the horizon the band darkens

glm::vec3 sky_color(const glm::vec3& direction, const glm::vec3& zenith, const glm::vec3& horizon) {
    const float up = glm::normalize(direction).y;
    return up > 0 ? glm::mix(horizon, zenith, std::pow(up, 0.6f))
                  : glm::mix(horizon, horizon * 0.55f, std::min(-up / kSkyBandDepth, 1.0f));
}

// Paints the sky as bands of scissored clears (a clear costs a fraction of drawing the same
// pixels on a software renderer), each the colour seen through the band's middle.
void paint_sky(const RenderTarget& target, const glm::mat4& inverse_view_proj, const glm::vec3& eye,
               const glm::vec3& zenith, const glm::vec3& horizon) {
    constexpr int kBands = 24;
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::Enable(GL_SCISSOR_TEST);
    for (int b = 0; b < kBands; ++b) {
        const int y0 = target.height * b / kBands, y1 = target.height * (b + 1) / kBands;
        if (y1 <= y0) continue;
        const float ndc_y = -1 + 2.0f * (y0 + y1) / 2 / target.height;
        const glm::vec4 far = inverse_view_proj * glm::vec4(0, ndc_y, 1, 1);
        const glm::vec3 c = sky_color(glm::vec3(far) / far.w - eye, zenith, horizon);
        gl::ClearColor(c.x, c.y, c.z, 1);
        gl::Scissor(target.x, target.y + y0, target.width, y1 - y0);
        gl::Clear(GL_COLOR_BUFFER_BIT);
    }
    gl::Disable(GL_SCISSOR_TEST);
}

}  // namespace

struct SceneRenderer::Item {
    int mesh;
    bool opaque;
    bool casts_shadow;
    glm::mat4 model;
    glm::vec3 center;
    float radius;
    glm::vec4 color;
};

// One instanced draw: items [first, first + count) share a mesh, opacity and shadow casting.
struct SceneRenderer::Run {
    int mesh;
    bool opaque;
    bool casts_shadow;
    size_t first;
    size_t count;
};

SceneRenderer::SceneRenderer() {
    for (size_t n = 0; n <= kMaxPointLights; ++n) {
        const std::string fragment = "#version 330 core\n#define POINT_LIGHTS " + std::to_string(n) + "\n" + kLitFragment;
        lit_[n] = std::make_unique<Shader>(kLitVertex, fragment.c_str());
    }
    depth_ = std::make_unique<Shader>(kDepthVertex, kDepthFragment);
    particle_ = std::make_unique<Shader>(kParticleVertex, kParticleFragment);

    for (int p = 0; p < 5; ++p) {
        const MeshData data = build_mesh(static_cast<engine::Primitive>(p));
        GpuMesh& m = meshes_[p];
        gl::GenVertexArrays(1, &m.vao);
        gl::GenBuffers(1, &m.vbo);
        gl::GenBuffers(1, &m.ibo);
        gl::BindVertexArray(m.vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
        gl::BufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(MeshVertex), data.vertices.data(), GL_STATIC_DRAW);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t), data.indices.data(), GL_STATIC_DRAW);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(3 * sizeof(float)));
        gl::EnableVertexAttribArray(0);
        gl::EnableVertexAttribArray(1);
        for (int a = 2; a <= 9; ++a) {
            gl::EnableVertexAttribArray(a);
            gl::VertexAttribDivisor(a, 1);
        }
        m.count = static_cast<GLsizei>(data.indices.size());
    }

    gl::GenTextures(1, &shadow_map_);
    gl::BindTexture(GL_TEXTURE_2D, shadow_map_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                   GL_FLOAT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::GenFramebuffers(1, &shadow_fbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadow_fbo_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_map_, 0);
    gl::DrawBuffer(GL_NONE);
    gl::ReadBuffer(GL_NONE);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);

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
}

SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) {
        gl::DeleteBuffers(1, &m.vbo);
        gl::DeleteBuffers(1, &m.ibo);
        gl::DeleteVertexArrays(1, &m.vao);
    }
    gl::DeleteFramebuffers(1, &shadow_fbo_);
    gl::DeleteTextures(1, &shadow_map_);
    gl::DeleteBuffers(1, &instance_vbo_);
    gl::DeleteBuffers(1, &particle_vbo_);
    gl::DeleteVertexArrays(1, &particle_vao_);

}

std::vector<SceneRenderer::Run> SceneRenderer::make_runs(std::vector<Item>& items, std::vector<float>& instances) {
    // Opaque first, see-through after, each grouped by mesh.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(b.opaque, a.mesh, a.casts_shadow) < std::tie(a.opaque, b.mesh, b.casts_shadow);
    });
    std::vector<Run> runs;
    size_t index = instances.size() / kInstanceFloats;
    for (const Item& item : items) {
        if (runs.empty() || runs.back().mesh != item.mesh || runs.back().opaque != item.opaque ||
            runs.back().casts_shadow != item.casts_shadow)
            runs.push_back({item.mesh, item.opaque, item.casts_shadow, index, 0});
        ++runs.back().count;
        ++index;
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
        instances.insert(instances.end(), &item.model[0][0], &item.model[0][0] + 16);
        instances.insert(instances.end(), &normal[0][0], &normal[0][0] + 9);
        instances.insert(instances.end(), &item.color[0], &item.color[0] + 4);
    }
    return runs;
}

void SceneRenderer::draw_runs(const std::vector<Run>& runs, bool shadow_pass, bool opaque) {
    for (const Run& run : runs) {
        if (shadow_pass ? !run.casts_shadow : run.opaque != opaque) continue;
        const GpuMesh& m = meshes_[run.mesh];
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
}

SceneStats SceneRenderer::draw(const engine::World& world, const RenderTarget& target) {
    SceneStats stats;
    engine::Camera* camera = engine::Camera::main();
    const engine::Color background = camera ? camera->background : engine::Camera().background;
    const engine::MaterialRef sky = camera ? engine::render_settings().skybox : nullptr;
    const glm::vec3 zenith = sky && sky->has_property("_Color") ? rgb(sky->color()) : glm::vec3(0.32f, 0.55f, 0.9f);
    const glm::vec3 horizon = glm::mix(zenith, glm::vec3(1.0f), 0.55f);
    gl::ClearColor(float(background.r), float(background.g), float(background.b), 1);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::Viewport(target.x, target.y, target.width, target.height);
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(target.x, target.y, target.width, target.height);
    // A sky paints every pixel's colour itself.
    gl::Clear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Disable(GL_SCISSOR_TEST);
    if (!camera) return stats;

    // Gather what is to be drawn, with a bounding sphere each for culling.
    std::vector<Item> items;
    for (const engine::Object* o : world.objects()) {
        if (!o->active_in_hierarchy() || o->is_destroying()) continue;
        for (const engine::MeshRenderer* r : o->get_components<engine::MeshRenderer>()) {
            if (!r->is_live()) continue;
            const engine::Vec3 s = o->transform().lossy_scale();
            if (s.x == 0 || s.y == 0 || s.z == 0) continue;
            const engine::MaterialRef m = r->shared_material();
            const glm::vec4 c = to_vec4(m ? m->color() : engine::Color{});
            const int mesh = static_cast<int>(r->primitive);
            const glm::mat4 model = model_matrix(o->transform());
            const float radius = glm::length(kHalfExtents[mesh] * glm::abs(to_vec3(s)));
            items.push_back({mesh, c.w >= 1, r->cast_shadows, model, glm::vec3(model[3]), radius, c});
        }
    }
    const engine::Transform& ct = camera->transform();
    const glm::vec3 eye = to_vec3(ct.position()), forward = to_vec3(ct.forward()), up = to_vec3(ct.up());
    const glm::mat4 view = glm::lookAtLH(eye, eye + forward, up);
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(float(camera->field_of_view)), float(target.width) / float(target.height),
                                                 float(camera->near_clip), float(camera->far_clip));
    const glm::mat4 view_proj = proj * view;
    if (sky) paint_sky(target, glm::inverse(view_proj), eye, zenith, horizon);

    // The sun: the first live directional light, or a default one from above and behind.
    // Point and spot lights: the ones nearest the camera.
    glm::vec3 sun_dir = to_vec3(engine::normalized(engine::quat_euler(50, -30, 0) * engine::vec_forward));
    glm::vec3 sun_color(1.0f, 0.96f, 0.9f);
    std::vector<const engine::Light*> points;
    bool have_sun = false;
    for (const engine::Light* l : world.find_objects_of_type<engine::Light>()) {
        if (!l->is_live()) continue;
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
    if (points.size() > kMaxPointLights) points.resize(kMaxPointLights);

    // The shadowed square follows the view, centred a little ahead of the camera.
    const glm::vec3 focus = eye + forward * (kShadowExtent * 0.6f);
    const glm::vec3 light_up = std::abs(sun_dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::mat4 light_view_proj = glm::orthoLH_NO(-kShadowExtent, kShadowExtent, -kShadowExtent, kShadowExtent, 1.0f, 400.0f) *
                                      glm::lookAtLH(focus - sun_dir * 200.0f, focus, light_up);

    // What each view sees: the camera its frustum, the sun its shadowed box (casters only).
    const Frustum camera_view(view_proj), sun_view(light_view_proj);
    std::vector<Item> seen, casters;
    for (const Item& item : items) {
        if (camera_view.sees(item.center, item.radius)) seen.push_back(item);
        if (item.casts_shadow && sun_view.sees(item.center, item.radius)) casters.push_back(item);
    }
    stats.meshes = static_cast<int>(seen.size());
    std::vector<float> instances;
    const std::vector<Run> runs = make_runs(seen, instances);
    const std::vector<Run> shadow_runs = make_runs(casters, instances);
    gl::BindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(float), instances.data(), GL_STREAM_DRAW);

    // Shadow pass.
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadow_fbo_);
    gl::Viewport(0, 0, kShadowMapSize, kShadowMapSize);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    gl::PolygonOffset(2.0f, 4.0f);
    depth_->use();
    depth_->set("view_proj", light_view_proj);
    draw_runs(shadow_runs, true, true);
    gl::Disable(GL_POLYGON_OFFSET_FILL);

    // Depth first, so the costly lit shading runs once a pixel, for the nearest surface.
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::Viewport(target.x, target.y, target.width, target.height);
    gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    depth_->set("view_proj", view_proj);
    draw_runs(runs, false, true);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Lit pass.
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    Shader& lit = *lit_[points.size()];
    lit.use();
    lit.set("view_proj", view_proj);
    lit.set("light_view_proj", light_view_proj);
    lit.set("sun_dir", sun_dir);
    lit.set("sun_color", sun_color);
    lit.set("ambient", rgb(engine::render_settings().ambient));
    lit.set("eye", eye);
    lit.set("far_clip", float(camera->far_clip));
    // With a sky the distance fades into its horizon, else into the camera's background.
    lit.set("fog_color", sky ? horizon : rgb(background));
    lit.set("shadow_map", 0);
    glm::vec3 point_pos[kMaxPointLights], point_color[kMaxPointLights], point_dir[kMaxPointLights];
    for (size_t i = 0; i < points.size(); ++i) {
        point_pos[i] = to_vec3(points[i]->transform().position());
        point_color[i] = rgb(points[i]->color, points[i]->intensity);
        point_dir[i] = glm::normalize(to_vec3(points[i]->transform().forward()));
        const std::string index = "[" + std::to_string(i) + "]";
        lit.set(("point_range" + index).c_str(), float(std::max(points[i]->range, 0.01)));
        const bool spot = points[i]->type == engine::LightType::spot;
        lit.set(("point_cone" + index).c_str(),
                spot ? float(std::cos(glm::radians(std::clamp(points[i]->spot_angle, 1.0, 179.0) / 2))) : -2.0f);
    }
    if (!points.empty()) {
        lit.set_array("point_pos", point_pos, static_cast<int>(points.size()));
        lit.set_array("point_color", point_color, static_cast<int>(points.size()));
        lit.set_array("point_dir", point_dir, static_cast<int>(points.size()));
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, shadow_map_);
    draw_runs(runs, false, true);
    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw_runs(runs, false, false);
    stats.particles = draw_particles(world, view_proj, to_vec3(ct.right()), up);
    gl::DepthMask(GL_TRUE);
    return stats;
}

int SceneRenderer::draw_particles(const engine::World& world, const glm::mat4& view_proj, const glm::vec3& right,
                                  const glm::vec3& up) {
    std::vector<float> v;
    for (const engine::ParticleSystem* ps : world.find_objects_of_type<engine::ParticleSystem>()) {
        if (!ps->is_live()) continue;
        for (const engine::Particle& p : ps->particles()) {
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
