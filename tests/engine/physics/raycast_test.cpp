// Raycasts against colliders: the nearest solid, triggers only when asked, scaled shapes and
// colliders created or moved since the last step.
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

class RaycastTest : public physics_testing::PhysicsTest {};

TEST_F(RaycastTest, NearestSolidIsHitAndTriggersOnlyWhenAsked) {
    ground();
    box("Zone", {0, 2, 0}, {4, 1, 4}, true);
    box("Ramp", {0, 0.25, 0}, {2, 0.5, 2});
    RaycastHit hit;
    // Created this frame, before any step.
    ASSERT_TRUE(raycast({0, 10, 0}, {0, -2, 0}, &hit));
    EXPECT_EQ(hit.collider->object().name(), "Ramp");
    EXPECT_NEAR(hit.distance, 9.5, 1e-3);
    EXPECT_NEAR(hit.point.y, 0.5, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}, &hit, kInfinity, true));
    EXPECT_EQ(hit.collider->object().name(), "Zone");
    EXPECT_FALSE(raycast({0, 10, 0}, {0, -1, 0}, nullptr, 5));
    EXPECT_FALSE(raycast({0, 10, 0}, {0, 1, 0}));
    EXPECT_FALSE(raycast({0, 10, 0}, {0, 0, 0}));
}

TEST_F(RaycastTest, TurnedRampReportsItsSlope) {
    Object* ramp = box("Ramp", {0, 0, 0}, {4, 0.2, 10});
    ramp->transform().set_euler_angles({-30, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(raycast({0, 10, 2}, {0, -1, 0}, &hit));
    EXPECT_NEAR(hit.normal.y, std::cos(glm::radians(30.0)), 1e-6);
    EXPECT_NEAR(hit.normal.z, -std::sin(glm::radians(30.0)), 1e-6);
    // The top face at z = 2 stands tan 30° × 2 above the centre, plus half the thickness.
    EXPECT_NEAR(hit.point.y, std::tan(glm::radians(30.0)) * 2 + 0.1 / std::cos(glm::radians(30.0)),
                1e-4);
}

TEST_F(RaycastTest, ShapesFollowMovesScaleAndShapeChanges) {
    struct Case {
        const char* name;
        void (*make)(Object*);
        double top;  // where a ray from above meets the shape at the origin
    };
    const Case cases[] = {
        {"unit sphere", [](Object* o) { o->add_component<SphereCollider>(); }, 0.5},
        {"sphere scaled by 4", [](Object* o) {
             o->add_component<SphereCollider>();
             o->transform().set_local_scale({4, 4, 4});
         }, 2},
        {"capsule of height 3", [](Object* o) {
             o->add_component<CapsuleCollider>()->set_height(3);
         }, 1.5},
        {"box centred 1 up", [](Object* o) {
             auto* b = o->add_component<BoxCollider>();
             b->set_center({0, 1, 0});
         }, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = create_object("Shape");
        c.make(o);
        RaycastHit hit;
        ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}, &hit));
        EXPECT_NEAR(hit.point.y, c.top, 1e-3);
        o->transform().set_position({0, -1, 0});
        ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}, &hit));
        EXPECT_NEAR(hit.point.y, c.top - 1, 1e-3);
        destroy(o);
        steps(1);
        EXPECT_FALSE(raycast({0, 10, 0}, {0, -1, 0}));
    }
    Object* o = create_object("Grows");
    auto* s = o->add_component<SphereCollider>();
    steps(1);
    s->set_radius(3);
    RaycastHit hit;
    ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}, &hit));
    EXPECT_NEAR(hit.point.y, 3, 1e-3);
}

// Each setting written on a collider that has already joined reaches the next query, for a
// static collider and for a child of a rigid body's compound.
TEST_F(RaycastTest, SettingsWrittenAfterJoiningReachTheNextQuery) {
    struct Case {
        const char* name;
        void (*change)(Collider*);
        double top;  // where a ray from above meets the collider afterwards; NAN: no hit
    };
    const Case cases[] = {
        {"box size", [](Collider* c) { static_cast<BoxCollider*>(c)->set_size({1, 4, 1}); }, 2},
        {"center", [](Collider* c) { c->set_center({0, 2, 0}); }, 2.5},
        {"made a trigger", [](Collider* c) { c->set_trigger(true); }, NAN},
    };
    for (bool in_body : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (in_body ? " in a body" : " static"));
            Object* root = create_object("Root");
            if (in_body) root->add_component<Rigidbody>()->set_kinematic(true);
            Object* o = create_object("Shape", root);
            auto* collider = o->add_component<BoxCollider>();
            steps(1);
            ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}));
            c.change(collider);
            RaycastHit hit;
            if (std::isnan(c.top)) {
                EXPECT_FALSE(raycast({0, 10, 0}, {0, -1, 0}, &hit));
            } else {
                ASSERT_TRUE(raycast({0, 10, 0}, {0, -1, 0}, &hit));
                EXPECT_NEAR(hit.point.y, c.top, 1e-3);
            }
            destroy(root);
            steps(1);
        }
    }
}

}  // namespace
