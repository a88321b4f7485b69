// Draws the 3D world as the showing camera sees it: every live mesh renderer's primitive in
// its material colour, lit by the scene's directional light (or a default sun), its ambient
// light and up to four point and spot lights, with a shadow map from the sun, a sky when the
// scene has a sky material, a fade into the sky or background before the far clip, and
// particles as camera-facing soft dots.
#pragma once

#include <array>
#include <memory>

#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "render/shader.h"

namespace render {

// Where a pass draws: a framebuffer and its pixel rect (GL's bottom-left origin).
struct RenderTarget {
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 1, height = 1;
};

struct SceneStats {
    int meshes = 0;  // drawn in view, after culling
    int particles = 0;
};

class SceneRenderer {
public:
    static constexpr int kShadowMapSize = 1024;
    static constexpr float kShadowExtent = 40;  // half the side of the shadowed square, metres
    static constexpr size_t kMaxPointLights = 4;

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target's rect to the camera's background and draws; without a showing
    // camera it only clears to the default background.
    SceneStats draw(const engine::World& world, const RenderTarget& target);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    struct Item;
    struct Run;
    // Per instance: model matrix, normal matrix, colour.
    static constexpr int kInstanceFloats = 16 + 9 + 4;
    // Sorts `items` into runs and appends their instance data.
    static std::vector<Run> make_runs(std::vector<Item>& items, std::vector<float>& instances);
    // The shadow pass draws every shadow caster; the lit pass the opaque or see-through runs.
    void draw_runs(const std::vector<Run>& runs, bool shadow_pass, bool opaque);
    int draw_particles(const engine::World& world, const glm::mat4& view_proj, const glm::vec3& right,
                       const glm::vec3& up);

    std::array<GpuMesh, 5> meshes_;
    std::array<std::unique_ptr<Shader>, kMaxPointLights + 1> lit_;  // by point-light count
    std::unique_ptr<Shader> depth_, particle_;
    GLuint shadow_fbo_ = 0, shadow_map_ = 0;
    GLuint instance_vbo_ = 0;
    GLuint particle_vao_ = 0, particle_vbo_ = 0;
};

}  // namespace render
