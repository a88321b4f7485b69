// A mesh made at run time draws in its own vertex colours, tinted by the material, with its
// outside facing the camera.
#include "render/window_fixture.h"

#include "engine/core/world.h"
#include "engine/fx/mesh.h"

using render_testing::Rgb;
using render_testing::WindowTest;

TEST_F(WindowTest, ARunTimeMeshDrawsInItsVertexColoursSeenFromOutside) {
    camera_at({0, 12, -0.01}, {0, 0, 0});
    engine::MeshBuilder builder;
    // Ground as a height field, and a red and a blue block on it: one mesh, one renderer.
    builder.height_field({-8, -8}, {8, 8}, 4.0, [](double, double) { return 0.0; },
                         [](double, double, double) { return engine::Color{0.8, 0.8, 0.8, 1}; });
    builder.box({-3, 0.5, 0}, {2, 1, 2}, {1, 0, 0, 1});
    builder.box({3, 0.5, 0}, {2, 1, 2}, {0, 0, 1, 1});
    engine::Object* o = engine::create_object("Stand");
    auto* r = o->add_component<engine::MeshRenderer>();
    r->mesh = builder.build();
    frames(1);
    EXPECT_EQ(last_.scene.meshes, 1);
    const Rgb left = at(320 - 80, 180), right = at(320 + 80, 180), ground = at(320, 180 + 120);
    EXPECT_GT(left.r, 120);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 120);
    EXPECT_LT(right.r, 60);
    EXPECT_GT(ground.g, 120);

    // The material tints every vertex colour: green on the grey ground leaves only green.
    r->material().set_color({0, 1, 0, 1});
    frames(1);
    const Rgb tinted = at(320, 180 + 120);
    EXPECT_GT(tinted.g, 100);
    EXPECT_LT(tinted.r, 40);

    // Gone with its renderer, the mesh draws nothing, and a new one in its place draws.
    engine::destroy(o);
    frames(1);
    EXPECT_EQ(last_.scene.meshes, 0);
    builder.box({0, 0, 0}, {4, 1, 4}, {1, 1, 0, 1});
    auto* again = engine::create_object("Again")->add_component<engine::MeshRenderer>();
    again->mesh = builder.build();
    frames(1);
    EXPECT_GT(at(320, 180).g, 120);
    EXPECT_LT(at(320, 180).b, 60);
}
