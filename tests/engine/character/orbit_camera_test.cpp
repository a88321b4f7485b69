// The orbit camera: its place around the target, the angles the game sets, the vertical
// limits and turning from the drag axes.
#include <gtest/gtest.h>

#include "engine/character/orbit_camera.h"
#include "engine/input/input.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Sets angles or drag axes on a camera that circles a robot and compares its place, its look
// direction and its flat headings with plain trigonometry. The angles can be read back as soon as
// they are set, but the camera's transform follows only when a frame runs. The robot stands away
// from the origin, so an offset taken from the wrong point shows.
class OrbitCameraTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        target = create_object("Robot");
        target->transform().set_position({10, 0, 20});
        cam = create_object("PlayerCamera")->add_component<OrbitCamera>();
        cam->target = target->ref();
    }
    Object* target = nullptr;
    OrbitCamera* cam = nullptr;
};

TEST_F(OrbitCameraTest, PlacesTheCameraByItsAnglesAndLooksAtThePivot) {
    struct Case {
        double h, v;
        Vec3 offset;  // camera minus pivot, for distance 5
    };
    const double s15 = 5 * std::sin(glm::radians(15.0)), c15 = 5 * std::cos(glm::radians(15.0));
    const Case cases[] = {
        {0, 0, {0, 0, -5}},
        {90, 0, {-5, 0, 0}},
        {0, -15, {0, s15, -c15}},  // negative looks down from above
        {180, 10, {0, -5 * std::sin(glm::radians(10.0)), 5 * std::cos(glm::radians(10.0))}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.h);
        cam->set_angles(k.h, k.v);
        frames(1);
        // The pivot is 1.5 above the robot's feet, here (10, 1.5, 20); at heading 90 the camera
        // stands at (5, 1.5, 20) and looks along +x.
        const Vec3 pivot = target->transform().position() + Vec3(0, 1.5, 0);
        const Vec3 p = cam->transform().position();
        EXPECT_NEAR(p.x - pivot.x, k.offset.x, 1e-6);
        EXPECT_NEAR(p.y - pivot.y, k.offset.y, 1e-6);
        EXPECT_NEAR(p.z - pivot.z, k.offset.z, 1e-6);
        const Vec3 to_pivot = normalized(pivot - p);
        // Both vectors have length 1, so a dot product of 1 means they point the same way.
        EXPECT_NEAR(glm::dot(cam->transform().forward(), to_pivot), 1, 1e-9);
    }
}

TEST_F(OrbitCameraTest, VerticalAngleStaysWithinItsLimits) {
    cam->set_vertical_angle(-200);
    EXPECT_EQ(cam->vertical_angle(), cam->vertical_min);
    cam->set_vertical_angle(200);
    EXPECT_EQ(cam->vertical_angle(), cam->vertical_max);
    cam->set_angles(90, -16);
    EXPECT_EQ(cam->horizontal_angle(), 90);
    EXPECT_EQ(cam->vertical_angle(), -16);
}

TEST_F(OrbitCameraTest, DragAxesTurnItAndFlatHeadingFollows) {
    cam->set_angles(0, 0);
    set_axis("Mouse X", 1);
    set_axis("Mouse Y", -1);
    frames(10);
    // Ten frames of a full axis give 30 degrees, 3 a frame.
    EXPECT_NEAR(cam->horizontal_angle(), 30, 1e-9);
    EXPECT_NEAR(cam->vertical_angle(), -30, 1e-9);
    // Mouse X is still held, so the heading turns on; the checks below therefore read the angle
    // instead of naming one.
    set_axis("Mouse Y", -10);
    frames(10);
    EXPECT_EQ(cam->vertical_angle(), cam->vertical_min);
    EXPECT_NEAR(cam->flat_forward().x, std::sin(glm::radians(cam->horizontal_angle())), 1e-9);
    // The camera is tilted to its limit here, yet the heading has no vertical part.
    EXPECT_NEAR(cam->flat_forward().y, 0, 1e-12);
    EXPECT_NEAR(cam->flat_right().z, -std::sin(glm::radians(cam->horizontal_angle())), 1e-9);
    cam->input_enabled = false;
    // Both axes are still held, so only the switched-off input can keep the angle still.
    const double h = cam->horizontal_angle();
    frames(5);
    EXPECT_EQ(cam->horizontal_angle(), h);
}

}  // namespace
