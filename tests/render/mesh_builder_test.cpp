// The primitive meshes have the documented sizes and outward, unit normals.
#include "render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds each primitive as plain vertex and index data and checks it without drawing. The first
// test compares the largest absolute coordinate on each axis with a table of these half sizes and
// checks that the indices form whole triangles over existing vertices; the second checks the
// normals vertex by vertex.
struct Extent {
    engine::Primitive primitive;
    float x, y, z;  // half sizes
};

TEST(MeshBuilder, PrimitivesHaveTheirUnitSizes) {
    // Cylinder and capsule are 1 across but 2 tall, and the plane is a flat 10 by 10.
    const Extent table[] = {{engine::Primitive::box, 0.5f, 0.5f, 0.5f},
                            {engine::Primitive::sphere, 0.5f, 0.5f, 0.5f},
                            {engine::Primitive::cylinder, 0.5f, 1, 0.5f},
                            {engine::Primitive::capsule, 0.5f, 1, 0.5f},
                            {engine::Primitive::plane, 5, 0, 5}};
    for (const Extent& e : table) {
        const render::MeshData m = render::build_mesh(e.primitive);
        float max[3] = {0, 0, 0};
        for (const auto& v : m.vertices)
            for (int a = 0; a < 3; ++a) max[a] = std::max(max[a], std::abs(v.position[a]));
        SCOPED_TRACE(static_cast<int>(e.primitive));
        EXPECT_NEAR(max[0], e.x, 1e-4);
        EXPECT_NEAR(max[1], e.y, 1e-4);
        EXPECT_NEAR(max[2], e.z, 1e-4);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    }
}

TEST(MeshBuilder, NormalsAreUnitAndPointOutwards) {
    // The cast relies on the five primitives being numbered 0 to 4; a further one needs a higher
    // bound here and a row in the size table.
    for (int p = 0; p < 5; ++p) {
        const render::MeshData m = render::build_mesh(static_cast<engine::Primitive>(p));
        for (const auto& v : m.vertices) {
            const glm::vec3 n(v.normal[0], v.normal[1], v.normal[2]);
            const glm::vec3 pos(v.position[0], v.position[1], v.position[2]);
            ASSERT_NEAR(glm::length(n), 1, 1e-4) << "primitive " << p;
            // The surface faces away from the centre (the plane faces up).
            if (p != static_cast<int>(engine::Primitive::plane) && glm::length(pos) > 1e-4f) {
                // This works because the shapes are convex and centred on the origin: the box
                // corner (0.5, 0.5, 0.5) with normal (1, 0, 0) gives 0.5, and a flipped normal
                // gives -0.5.
                ASSERT_GT(glm::dot(n, pos), 0) << "primitive " << p;
            }
        }
    }
}

}  // namespace
