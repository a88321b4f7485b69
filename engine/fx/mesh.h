// A triangle mesh made at run time (terrain, a stand of trees), drawn by a MeshRenderer in
// place of its primitive. Each vertex carries its own colour, so one mesh holds a whole stand
// of trunks and leaves and costs one draw. Meshes are shared and never change once built.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui.h"

namespace engine {

struct Mesh {
    struct Vertex {
        float position[3];
        float normal[3];
        float color[4];
    };
    std::vector<Vertex> vertices;
    // Triangles, three indices each, wound so that cross(b - a, c - a) points out of the surface.
    std::vector<uint32_t> indices;
    // The box round every vertex, in the mesh's own space.
    Vec3 bounds_min{0}, bounds_max{0};
};
using MeshRef = std::shared_ptr<const Mesh>;

// Appends shapes to one mesh, each placed by its own transform and painted one colour.
class MeshBuilder {
public:
    // A box of `size` centred at `at`, turned by `rotation`.
    void box(const Vec3& at, const Vec3& size, const Color& color, const Quat& rotation = quat_identity());
    // An ellipsoid of radii `radii` round `at`, with `rings` bands from pole to pole.
    void ellipsoid(const Vec3& at, const Vec3& radii, const Color& color, int rings = 6,
                   const Quat& rotation = quat_identity());
    // A tapered column from `base` up along `axis` (its length is the height), with radius
    // `bottom` at the base and `top` at the end (0 makes a cone); `ends` closes it with discs.
    void column(const Vec3& base, const Vec3& axis, double bottom, double top, const Color& color, int sides = 8,
                bool ends = true);
    // A flat leaf or blade seen from both sides: the quad from `at` along `along`, `width` wide
    // across `side`.
    void card(const Vec3& at, const Vec3& along, const Vec3& side, double width, const Color& color);
    // A height field over the rectangle from `min` to `max` in x and z, in cells about `cell`
    // wide; `height(x, z)` gives y and `paint(x, z, y)` the colour at each corner.
    template <typename Height, typename Paint>
    void height_field(Vec2 min, Vec2 max, double cell, Height height, Paint paint);

    // A vertex, and a triangle of added vertices (counted from `next_vertex()` before adding).
    uint32_t vertex(const Vec3& position, const Vec3& normal, const Color& color);
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    uint32_t next_vertex() const { return static_cast<uint32_t>(mesh_.vertices.size()); }

    bool empty() const { return mesh_.indices.empty(); }
    // The finished mesh with its bounds; the builder starts again empty.
    MeshRef build();

private:
    // Two triangles a cell between `rows` + 1 rows of `columns` + 1 vertices from `first`, each
    // row further along the surface's second direction than the last.
    void grid(uint32_t first, int columns, int rows);

    Mesh mesh_;
};

template <typename Height, typename Paint>
void MeshBuilder::height_field(Vec2 min, Vec2 max, double cell, Height height, Paint paint) {
    const uint32_t base = next_vertex();
    const int nx = std::max(1, int(std::ceil((max.x - min.x) / cell))), nz = std::max(1, int(std::ceil((max.y - min.y) / cell)));
    const Vec2 step((max.x - min.x) / nx, (max.y - min.y) / nz);
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) {
            const double x = min.x + i * step.x, z = min.y + j * step.y;
            const double y = height(x, z);
            // The slope from the neighbours either side.
            const double dx = height(x + step.x, z) - height(x - step.x, z);
            const double dz = height(x, z + step.y) - height(x, z - step.y);
            const Vec3 normal = glm::normalize(Vec3(-dx / (2 * step.x), 1, -dz / (2 * step.y)));
            vertex({x, y, z}, normal, paint(x, z, y));
        }
    grid(base, nx, nz);
}

}  // namespace engine
