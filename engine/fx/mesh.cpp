/*
 * Builds triangle meshes by appending shapes to one vertex list and one index list. Each shape
 * notes next_vertex() before adding its vertices, then forms triangles from that base, so shapes
 * don't disturb one another. Ellipsoids share the grid helper with height fields, while boxes,
 * columns and cards index their own corners. Winding and normals are kept in agreement throughout,
 * facing outwards. build() computes the bounds, hands the mesh over and leaves the builder empty
 * for reuse.
 */
#include "engine/fx/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;

// Two unit axes across `d` with cross(t1, d) = t2, the way x, y and z are.
void across(const Vec3& d, Vec3& t1, Vec3& t2) {
    // The helper must not be near parallel to d, or the cross product would shrink towards zero
    // and fail to normalize. Up serves until d is itself close to vertical.
    const Vec3 helper = std::abs(d.y) < 0.9 ? vec_up : vec_right;
    t1 = glm::normalize(glm::cross(helper, d));
    t2 = glm::cross(t1, d);
}

}  // namespace

uint32_t MeshBuilder::vertex(const Vec3& p, const Vec3& n, const Color& c) {
    mesh_.vertices.push_back({{float(p.x), float(p.y), float(p.z)},
                              {float(n.x), float(n.y), float(n.z)},
                              {float(c.r), float(c.g), float(c.b), float(c.a)}});
    // The index of the vertex just added, for use in triangle().
    return next_vertex() - 1;
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }

void MeshBuilder::box(const Vec3& at, const Vec3& size, const Color& color, const Quat& rotation) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // u is any axis at right angles to n. With v = cross(n, u), cross(u, v) gives n back, so
        // the corner order below winds outwards on all six faces.
        const Vec3 u = std::abs(n.y) > 0.5 ? vec_right : vec_up;
        const Vec3 v = glm::cross(n, u);
        // Faces don't share vertices, since each corner needs a different normal per face: 24
        // vertices and 12 triangles a box.
        const uint32_t base = next_vertex();
        for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            vertex(at + rotation * (0.5 * size * (n + double(su) * u + double(sv) * v)), rotation * n, color);
        triangle(base, base + 1, base + 2);
        triangle(base, base + 2, base + 3);
    }
}

void MeshBuilder::ellipsoid(const Vec3& at, const Vec3& radii, const Color& color, int rings, const Quat& rotation) {
    const int segments = 2 * rings;
    const uint32_t base = next_vertex();
    for (int r = 0; r <= rings; ++r) {
        const double lat = kPi * (double(r) / rings - 0.5);
        // The last column repeats the first position to close the seam, as grid() doesn't wrap.
        // With 6 rings that is 7 rows of 13 vertices.
        for (int s = 0; s <= segments; ++s) {
            const double lon = 2 * kPi * s / segments;
            const Vec3 unit(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            // Dividing by the radii gives the true normal of a stretched sphere; scaling the unit
            // vector would tilt it. No radius may be zero.
            vertex(at + rotation * (radii * unit), rotation * glm::normalize(unit / radii), color);
        }
    }
    grid(base, segments, rings);
}

void MeshBuilder::grid(uint32_t first, int columns, int rows) {
    const uint32_t row = static_cast<uint32_t>(columns + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rows); ++r)
        for (uint32_t c = 0; c < static_cast<uint32_t>(columns); ++c) {
            // With 2 columns and first 0, a row is 3 vertices, so the first cell gives triangles
            // 0, 3, 4 and 0, 4, 1. They face along cross(row direction, column direction), which
            // callers must make the outer side.
            const uint32_t a = first + r * row + c;
            triangle(a, a + row, a + row + 1);
            triangle(a, a + row + 1, a + 1);
        }
}

void MeshBuilder::column(const Vec3& base, const Vec3& axis, double bottom, double top, const Color& color, int sides,
                         bool ends) {
    const double length = glm::length(axis);
    // The axis needs a length above zero, as it is divided by it here.
    const Vec3 d = axis / length;
    Vec3 t1, t2;
    across(d, t1, t2);
    const auto radial = [&](int s) {
        const double a = 2 * kPi * s / sides;
        return std::cos(a) * t1 + std::sin(a) * t2;
    };
    const uint32_t side = next_vertex();
    for (int s = 0; s <= sides; ++s) {
        const Vec3 out = radial(s);
        // Tilts the normal to stay at right angles to the sloping side. With length 1, bottom 1
        // and top 0 it leans 45 degrees towards the tip; equal radii leave it purely radial.
        const Vec3 normal = glm::normalize(out * length + d * (bottom - top));
        vertex(base + out * bottom, normal, color);
        vertex(base + axis + out * top, normal, color);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
        // Bottom and top vertices alternate, so a and a + 1 are one edge of the side and a + 2 and
        // a + 3 the next.
        const uint32_t a = side + 2 * s;
        triangle(a, a + 1, a + 3);
        triangle(a, a + 3, a + 2);
    }
    // The ends: a fan facing down the axis at the base and up it at the top.
    for (int end = 0; end < 2 && ends; ++end) {
        const double radius = end == 0 ? bottom : top;
        // A cone's tip has no disc to close.
        if (radius <= 0) continue;
        const Vec3 facing = end == 0 ? -d : d;
        const Vec3 centre = end == 0 ? base : base + axis;
        const uint32_t c = vertex(centre, facing, color);
        // The rim gets its own vertices because the disc's flat normal differs from the side's.
        for (int s = 0; s <= sides; ++s) vertex(centre + radial(s) * radius, facing, color);
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            // The rim runs the same way round at both ends, so one fan must reverse its order to
            // face outwards.
            if (end == 0)
                triangle(c, c + 1 + s, c + 2 + s);
            else
                triangle(c, c + 2 + s, c + 1 + s);
        }
    }
}

void MeshBuilder::card(const Vec3& at, const Vec3& along, const Vec3& side, double width, const Color& color) {
    const Vec3 half = glm::normalize(side) * (width / 2);
    const Vec3 corners[4] = {at - half, at + along - half, at + along + half, at + half};
    // along and side must not be parallel, or there is no normal.
    const Vec3 n = glm::normalize(glm::cross(along, half));
    // The back repeats the corners with the normal and winding reversed.
    for (double facing : {1.0, -1.0}) {
        const uint32_t base = next_vertex();
        for (const Vec3& c : corners) vertex(c, n * facing, color);
        if (facing > 0) {
            triangle(base, base + 1, base + 2);
            triangle(base, base + 2, base + 3);
        } else {
            triangle(base, base + 2, base + 1);
            triangle(base, base + 3, base + 2);
        }
    }
}

MeshRef MeshBuilder::build() {
    if (!mesh_.vertices.empty()) {
        const auto& first = mesh_.vertices.front().position;
        // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away
        // from it.
        Vec3 lo(first[0], first[1], first[2]), hi = lo;
        for (const Mesh::Vertex& v : mesh_.vertices) {
            const Vec3 p(v.position[0], v.position[1], v.position[2]);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        mesh_.bounds_min = lo;
        mesh_.bounds_max = hi;
    }
    auto out = std::make_shared<const Mesh>(std::move(mesh_));
    // Moving empties the vectors but leaves the old bounds behind, so the builder's mesh is
    // replaced.
    mesh_ = Mesh{};
    return out;
}

}  // namespace engine
