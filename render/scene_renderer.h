// Draws the 3D world as the showing camera sees it: every live mesh renderer's primitive in
// its material colour, lit by the scene's directional light (or a default sun), its ambient
// light and up to four point and spot lights, with a filtered shadow map from the sun, a sky
// when the scene has a sky material, fog into the sky or background towards the far clip, and
// particles as camera-facing soft dots. The engine's quality level picks how much of that is
// drawn, and at what resolution (render/quality_presets.h).
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/mesh.h"
#include "engine/fx/particle_system.h"
#include "render/frame_buffer.h"
#include "render/shader.h"
#include "render/still_casters.h"

namespace render {

// Where a pass draws: a framebuffer and its pixel rect (GL's bottom-left origin).
struct RenderTarget {
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 1, height = 1;
};

struct SceneStats {
    int meshes = 0;  // drawn in view, after culling
    int particles = 0;
    int shadow_casters = 0;
    int lights = 0;  // point and spot lights
};

class SceneRenderer {
public:
    static constexpr float kShadowExtent = 40;  // half the side of the shadowed square, metres
    static constexpr size_t kMaxPointLights = 4;

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target's rect to the camera's background and draws at the current quality
    // level; without a showing camera it only clears to the default background.
    SceneStats draw(const engine::World& world, const RenderTarget& target);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    // A run-time mesh on the GPU, while its owner keeps it alive.
    struct UploadedMesh {
        std::weak_ptr<const engine::Mesh> source;
        GpuMesh gpu;
        int id;
    };
    struct Kind;
    struct Item;
    struct Run;
    // Per instance: model matrix, normal matrix, colour.
    static constexpr int kInstanceFloats = 16 + 9 + 4;
    // Sorts `items` into runs and appends their instance data.
    static std::vector<Run> make_runs(std::vector<Item>& items, std::vector<float>& instances);
    // One run's instanced draw; the shadow pass culls as for closed opaque meshes.
    void draw_run(const Run& run, bool shadow_pass);
    // Every run of shadow casters into the bound shadow map.
    void draw_casters(const std::vector<Run>& runs);
    int draw_particles(const std::vector<engine::ParticleSystem*>& systems, const glm::mat4& view_proj,
                       const glm::vec3& right, const glm::vec3& up, float share);
    struct DepthMap {
        GLuint texture = 0, fbo = 0;
    };
    // The shadow maps at `size` texels a side, made on first use.
    void use_shadow_map(int size);
    static void make_depth_map(DepthMap& map, int size);
    // The lowered-resolution frame the scene draws into before it is scaled up.
    void use_scaled_frame(int width, int height);
    void draw_sky(const glm::mat4& inverse_view_proj, const glm::vec3& eye, const glm::vec3& zenith,
                  const glm::vec3& horizon);
    // The mesh id of a run-time mesh (after the primitives'), uploaded on first sight.
    int mesh_id(const engine::MeshRef& mesh);
    const GpuMesh& gpu_mesh(int id) const;
    // Frees the GPU copies of meshes nothing holds any more.
    void drop_unused_meshes();

    std::array<GpuMesh, 5> meshes_;
    std::unordered_map<const engine::Mesh*, UploadedMesh> uploaded_;
    std::vector<const GpuMesh*> by_id_;  // run-time meshes by id - 5; null for a free slot
    // By shadow filtering (none, one tap, four taps), then by point-light count.
    std::array<std::array<std::unique_ptr<Shader>, kMaxPointLights + 1>, 3> lit_;
    std::unique_ptr<Shader> depth_, particle_, sky_;
    // The still casters' kept depth, and the frame's: a copy of it with the moving casters.
    DepthMap still_map_, shadow_map_;
    int shadow_map_size_ = 0;
    StillCasters still_casters_;
    FrameBuffer scaled_;
    int scaled_width_ = 0, scaled_height_ = 0;
    GLuint sky_vao_ = 0;
    GLuint instance_vbo_ = 0;
    GLuint particle_vao_ = 0, particle_vbo_ = 0;
};

}  // namespace render
