// Sphere casts and the cameras that use them to keep out of walls: the orbit camera around
// the robot and the driving camera behind the car.
#include <gtest/gtest.h>

#include "engine/character/orbit_camera.h"
#include "engine/physics/physics.h"
#include "engine/vehicle/vehicle_camera.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

class SphereCastTest : public physics_testing::PhysicsTest {};

TEST_F(SphereCastTest, StopsAtTheFirstSolidItTouches) {
    box("Wall", {0, 1, 10}, {20, 2, 1});      // its near face at z = 9.5
    box("Zone", {0, 1, 5}, {20, 2, 1}, true);  // a trigger on the way
    Object* self = box("Self", {0, 1, 0}, {1, 1, 1});
    struct Case {
        const char* what;
        Vec3 origin, direction;
        double radius, reach;
        const Object* ignore;
        bool hits;
        double distance;
    };
    const Case cases[] = {
        {"towards the wall", {0, 1, 0}, {0, 0, 2}, 0.5, 50, self, true, 9.0},
        {"a fatter sphere stops sooner", {0, 1, 0}, {0, 0, 1}, 1.5, 50, self, true, 8.0},
        {"grazing past the wall's top", {0, 2.3, 0}, {0, 0, 1}, 0.1, 50, self, false, 0},
        {"a sphere wide enough clips its edge", {0, 2.3, 0}, {0, 0, 1}, 0.5, 50, self, true, 9.1},
        {"short of it", {0, 1, 0}, {0, 0, 1}, 0.5, 5, self, false, 0},
        {"away from it", {0, 1, 0}, {0, 0, -1}, 0.5, 50, self, false, 0},
        {"no direction", {0, 1, 0}, {0, 0, 0}, 0.5, 50, self, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        ASSERT_EQ(sphere_cast(c.origin, c.radius, c.direction, &hit, c.reach, c.ignore), c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 0.06);
        }
    }
    // The object the cast starts from blocks unless it is ignored.
    RaycastHit hit;
    ASSERT_TRUE(sphere_cast({0, 1, -3}, 0.3, {0, 0, 1}, &hit, 50));
    EXPECT_NEAR(hit.distance, 2.2, 0.06);
}

TEST_F(SphereCastTest, TheOrbitCameraComesInFrontOfAWallAndGoesBackOutWhenItIsGone) {
    ground();
    Object* robot = box("Robot", {0, 1, 0}, {0.6, 2, 0.6});
    auto* cam = create_object("PlayerCamera")->add_component<OrbitCamera>();
    cam->target = robot->ref();
    cam->distance = 6;
    cam->set_angles(0, 0);  // straight behind: -z from the pivot at y 2.5
    frames(1);
    EXPECT_NEAR(cam->transform().position().z, -6, 1e-6) << "the robot's own collider must not pull it in";

    Object* wall = box("Wall", {0, 2, -3}, {10, 4, 0.4});  // near face at z = -2.8
    frames(1);
    const double z = cam->transform().position().z;
    EXPECT_GT(z, -2.8 + cam->clearance - 0.05) << "in front of the wall, not in it";
    EXPECT_LT(z, -2.0);

    wall->set_active(false);
    frames(1);
    EXPECT_NEAR(cam->transform().position().z, -6, 1e-6);
}

TEST_F(SphereCastTest, TheDrivingCameraStaysOnTheCarsSideOfABuilding) {
    ground();
    Object* car = box("Car", {0, 0.8, 0}, {2, 1.6, 4.5});
    auto* cam = create_object("VehicleCamera")->add_component<VehicleCamera>();
    cam->target = car->ref();
    cam->smoothing = 0;
    frames(1);
    EXPECT_NEAR(cam->transform().position().z, -cam->distance, 1e-6);

    box("Building", {0, 5, -5}, {20, 10, 2});  // near face at z = -4
    frames(1);
    const Vec3 p = cam->transform().position();
    EXPECT_GT(p.z, -4 + cam->clearance - 0.05);
    EXPECT_LT(p.z, -2.25) << "still behind the car";
    // Still looking at the car.
    EXPECT_GT(glm::dot(cam->transform().forward(), normalized(car->transform().position() - p)), 0.9);
}

}  // namespace
