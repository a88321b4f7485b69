// Builds the primitive meshes once; the window uploads them and scales them per object.
#include "render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 12;     // pole to pole of a sphere

void add_vertex(MeshData& m, glm::vec3 p, glm::vec3 n) {
    m.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
}

void add_quad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

MeshData box() {
    MeshData m;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, so every face gets four corners of its own normal.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const uint32_t base = static_cast<uint32_t>(m.vertices.size());
        for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            add_vertex(m, 0.5f * (n + float(su) * u + float(sv) * v), n);
        add_quad(m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

// A ring-by-ring surface of revolution: `profile` gives (radius, y, normal radius, normal y)
// for each ring from bottom to top.
struct ProfilePoint {
    float radius, y, nr, ny;
};

void revolve(MeshData& m, const std::vector<ProfilePoint>& profile) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2 * std::numbers::pi_v<float> * s / kSegments;
            const float c = std::cos(a), sn = std::sin(a);
            add_vertex(m, {p.radius * c, p.y, p.radius * sn}, glm::normalize(glm::vec3(p.nr * c, p.ny, p.nr * sn)));
        }
    const uint32_t row = kSegments + 1;
    for (uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t a = base + r * row + s;
            add_quad(m, a, a + row, a + row + 1, a + 1);
        }
}

// A flat disc at height y facing up (+1) or down (-1).
void disc(MeshData& m, float y, float facing) {
    const uint32_t centre = static_cast<uint32_t>(m.vertices.size());
    add_vertex(m, {0, y, 0}, {0, facing, 0});
    for (int s = 0; s <= kSegments; ++s) {
        const float a = 2 * std::numbers::pi_v<float> * s / kSegments;
        add_vertex(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, facing, 0});
    }
    for (uint32_t s = 0; s < kSegments; ++s) m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Half a sphere of radius 0.5 from its equator (at y) towards +1 or -1.
std::vector<ProfilePoint> cap(float y, float direction) {
    std::vector<ProfilePoint> out;
    for (int r = 0; r <= kRings / 2; ++r) {
        const float a = std::numbers::pi_v<float> / 2 * r / (kRings / 2);
        out.push_back({0.5f * std::cos(a), y + direction * 0.5f * std::sin(a), std::cos(a), direction * std::sin(a)});
    }
    return out;
}

MeshData sphere() {
    MeshData m;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= kRings; ++r) {
        const float a = std::numbers::pi_v<float> * (float(r) / kRings - 0.5f);
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
    }
    revolve(m, profile);
    return m;
}

MeshData cylinder() {
    MeshData m;
    revolve(m, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
    disc(m, 1, 1);
    disc(m, -1, -1);
    return m;
}

MeshData capsule() {
    MeshData m;
    std::vector<ProfilePoint> profile = cap(-0.5f, -1);
    std::reverse(profile.begin(), profile.end());
    const std::vector<ProfilePoint> top = cap(0.5f, 1);
    profile.insert(profile.end(), top.begin(), top.end());
    revolve(m, profile);
    return m;
}

MeshData plane() {
    MeshData m;
    for (auto [x, z] : {std::pair{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}) add_vertex(m, {float(x), 0, float(z)}, {0, 1, 0});
    add_quad(m, 0, 1, 2, 3);
    return m;
}

}  // namespace

MeshData build_mesh(engine::Primitive primitive) {
    switch (primitive) {
        case engine::Primitive::box: return box();
        case engine::Primitive::sphere: return sphere();
        case engine::Primitive::cylinder: return cylinder();
        case engine::Primitive::capsule: return capsule();
        case engine::Primitive::plane: return plane();
    }
    return box();
}

}  // namespace render
