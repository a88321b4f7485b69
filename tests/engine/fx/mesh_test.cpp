// Run-time meshes: every shape the builder makes faces outwards (the window culls the inside),
// its normals agree with its faces, and the bounds hold every vertex.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/fx/mesh.h"

using namespace engine;

namespace {

Vec3 position(const Mesh::Vertex& v) { return {v.position[0], v.position[1], v.position[2]}; }
Vec3 normal(const Mesh::Vertex& v) { return {v.normal[0], v.normal[1], v.normal[2]}; }

// The name labels failures through SCOPED_TRACE; add puts one shape into an empty builder.
struct ShapeCase {
    std::string name;
    std::function<void(MeshBuilder&)> add;
};

}  // namespace

TEST(MeshBuilder, EveryShapeIsWoundTowardsItsNormalsAndInsideItsBounds) {
    // A turn about all three axes shows up normals that were not rotated along with the vertices,
    // which an unturned box would hide.
    const Quat turned = quat_euler(20, 35, -10);
    const Color green{0.2, 0.6, 0.2, 1};
    const ShapeCase cases[] = {
        {"box", [&](MeshBuilder& b) { b.box({1, 2, 3}, {2, 0.5, 4}, green, turned); }},
        {"ellipsoid", [&](MeshBuilder& b) { b.ellipsoid({0, 5, 0}, {3, 1, 2}, green, 6, turned); }},
        {"column", [&](MeshBuilder& b) { b.column({0, 0, 0}, {0.5, 6, -1}, 0.6, 0.3, green); }},
        {"cone", [&](MeshBuilder& b) { b.column({2, 0, 0}, {0, 4, 0}, 1.5, 0, green, 6); }},
        {"card", [&](MeshBuilder& b) { b.card({0, 3, 0}, {2, -0.5, 0}, {0, 0, 1}, 0.8, green); }},
        {"height field", [&](MeshBuilder& b) {
             b.height_field({-10, -10}, {10, 14}, 2.5, [](double x, double z) { return 3 - 0.02 * (x * x + z * z); },
                            [&](double, double, double) { return green; });
         }},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder;
        c.add(builder);
        const MeshRef mesh = builder.build();
        ASSERT_FALSE(mesh->indices.empty());
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        int against = 0;
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Mesh::Vertex& a = mesh->vertices[mesh->indices[t]];
            // By the right-hand rule the cross product points to the side from which the corners
            // run counter-clockwise. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Swapping two
            // indices would flip it.
            const Vec3 face = glm::cross(position(mesh->vertices[mesh->indices[t + 1]]) - position(a),
                                         position(mesh->vertices[mesh->indices[t + 2]]) - position(a));
            // A triangle with no area has no direction, and its dot product near zero would be
            // counted as wrongly wound.
            if (glm::length(face) < 1e-9) continue;  // a sliver at a pole
            // The corner normals of a curved shape differ from one another, so their sum is
            // compared with the face. Just the sign matters, so nothing is normalised.
            const Vec3 n = normal(a) + normal(mesh->vertices[mesh->indices[t + 1]]) + normal(mesh->vertices[mesh->indices[t + 2]]);
            // The comparison adds 1 for each face that points against its normals or at right
            // angles to them, giving one total per shape instead of a failure per triangle.
            against += glm::dot(face, n) <= 0;
        }
        EXPECT_EQ(against, 0);
        for (const Mesh::Vertex& v : mesh->vertices) {
            const Vec3 p = position(v);
            // The slack of 1e-6 allows for rounding between the stored vertices and the bounds.
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, mesh->bounds_min - 1e-6)) &&
                        glm::all(glm::lessThanEqual(p, mesh->bounds_max + 1e-6)));
        }
    }
}

TEST(MeshBuilder, ShapesAddUpInOneMeshAndTheBuilderStartsAgainEmpty) {
    MeshBuilder builder;
    builder.box({-5, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    builder.box({5, 2, 0}, {1, 1, 1}, {0, 0, 1, 1});
    const MeshRef both = builder.build();
    // Each box has 24 vertices, 4 for each of 6 faces, because corners shared between faces could
    // not carry a separate normal for each.
    EXPECT_EQ(both->vertices.size(), 48u);
    // A box is given by its centre and full size: centre -5 and size 1 reach down to -5.5, and the
    // second box, centred at y 2, reaches up to 2.5. Halves are exact in binary, so exact
    // comparison works.
    EXPECT_EQ(both->bounds_min, Vec3(-5.5, -0.5, -0.5));
    EXPECT_EQ(both->bounds_max, Vec3(5.5, 2.5, 0.5));
    // Shapes are appended in call order, so the first vertex is red and the last one blue.
    EXPECT_EQ(both->vertices.front().color[0], 1.0f);
    EXPECT_EQ(both->vertices.back().color[2], 1.0f);
    // build hands over the geometry and empties the builder. Building again still returns a mesh,
    // one without vertices, and not null.
    EXPECT_TRUE(builder.empty());
    EXPECT_TRUE(builder.build()->vertices.empty());
}
