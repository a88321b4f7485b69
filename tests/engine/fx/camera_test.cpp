// Which camera shows: the live camera with the highest depth, the last enabled on a tie.
#include <gtest/gtest.h>

#include "engine/fx/camera.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::WorldTest {
protected:
    // Each camera sits on an object of its own, so a test can hide one without touching the
    // others.
    Camera* camera(const char* name, double depth) {
        auto* c = create_object(name)->add_component<Camera>();
        c->depth = depth;
        return c;
    }
};

}  // namespace

TEST_F(CameraTest, HighestDepthAmongLiveCamerasShows) {
    // With no camera in the world the answer is null, so callers have to check.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* low = camera("VehicleCamera", 0);
    Camera* high = camera("CutSceneCamera", 2);
    Camera* mid = camera("PlayerCamera", 1);
    EXPECT_EQ(Camera::main(), high);

    // A camera drops out either when its component is disabled, as here, or when its object is
    // inactive, as below.
    high->set_enabled(false);
    EXPECT_EQ(Camera::main(), mid);
    mid->object().set_active(false);
    EXPECT_EQ(Camera::main(), low);
    high->set_enabled(true);
    EXPECT_EQ(Camera::main(), high);
    // Drawing goes from the lowest depth up, so the main camera comes last. The middle one is
    // missing because its object is still inactive.
    EXPECT_EQ(Camera::drawing_order(), (std::vector<Camera*>{low, high}));
}

TEST_F(CameraTest, OnATieTheLastShownWins) {
    Camera* a = camera("Cam0", 0);
    Camera* b = camera("Cam1", 0);
    EXPECT_EQ(Camera::main(), b);
    // Hiding and showing the object again puts its camera last among equals, although it was
    // created first.
    a->object().set_active(false);
    a->object().set_active(true);
    EXPECT_EQ(Camera::main(), a);
}

TEST_F(CameraTest, WorldToViewCentresWhatIsAhead) {
    Camera* c = camera("Cam", 0);
    c->transform().set_position({0, 0, -10});
    // The camera looks along +z, and z in view space is the distance ahead: from -10 to the origin
    // is 10.
    const Vec3 ahead = c->world_to_view({0, 0, 0});
    EXPECT_NEAR(ahead.x, 0, 1e-12);
    EXPECT_NEAR(ahead.z, 10, 1e-12);
    // At 60 degrees vertical, the top edge at 10 units is tan(30°) × 10 up.
    EXPECT_NEAR(c->world_to_view({0, 10 * std::tan(std::acos(-1) / 6), 0}).y, 1, 1e-9);
}
