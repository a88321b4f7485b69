// Letterboxing and nested rects: where the reference canvas and its elements land.
#include "render/ui_layout.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

TEST(Letterbox, FitsTheLargest16By9Area) {
    struct Case {
        int w, h;
        render::Viewport want;
    };
    // The scale is the smaller of width / 1920 and height / 1080, and the spare space is split
    // between the two sides. For 1000x1000 that is 1000 / 1920, so the height is 562.5, rounded to
    // 563, and the bar above is (1000 - 563) / 2 = 218 in whole pixels. For 2560x1080 the height
    // decides, leaving (2560 - 1920) / 2 = 320 at the left.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080, 1.0}},
        {1280, 720, {0, 0, 1280, 720, 2.0 / 3}},
        {1000, 1000, {0, 218, 1000, 563, 1000.0 / 1920}},  // bars above and below
        {2560, 1080, {320, 0, 1920, 1080, 1.0}},           // bars left and right
    };
    for (const Case& c : cases) {
        const render::Viewport v = render::letterbox(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.width, c.want.width);
        EXPECT_EQ(v.height, c.want.height);
        EXPECT_NEAR(v.scale, c.want.scale, 1e-9);
    }
}

// Scaling a 0x0 window would give an empty area; each side is held to at least one pixel instead.
TEST(Letterbox, ADegenerateWindowStillHasAnArea) {
    const render::Viewport v = render::letterbox(0, 0);
    EXPECT_GE(v.width, 1);
    EXPECT_GE(v.height, 1);
}

class UiLayoutTest : public testing_support::WorldTest {};

TEST_F(UiLayoutTest, RectsNestInTheirParentElementAndYPointsUp) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* panel = engine::create_object("Panel", canvas)->add_component<engine::Image>();
    // A rect is a centre, measured from the centre of the parent element, followed by a size, both
    // in reference units.
    panel->rect = {{400, 200}, {600, 400}};
    // An object without an element in between adds no offset.
    engine::Object* group = engine::create_object("Group", &panel->object());
    auto* button = engine::create_object("Button", group)->add_component<engine::Button>();
    // Its centre adds to the panel's: (400 - 100, 200 + 50) = (300, 250).
    button->rect = {{-100, 50}, {200, 80}};

    // 1280x720 is 16:9, so there are no bars and window positions are just scaled by 2/3.
    const render::Viewport vp = render::letterbox(1280, 720);
    const render::ScreenRect r = render::screen_rect(*button, vp);
    // Reference centre (300, 250) → window (960 + 300, 540 - 250) × 2/3.
    EXPECT_NEAR(r.center_x(), 1260 * 2.0 / 3, 1e-9);
    EXPECT_NEAR(r.center_y(), 290 * 2.0 / 3, 1e-9);
    EXPECT_NEAR(r.width, 200 * 2.0 / 3, 1e-9);
    EXPECT_NEAR(r.height, 80 * 2.0 / 3, 1e-9);

    // The way back undoes scale, origin and y direction: x 840 / (2/3) - 960 = 300, and y 540 -
    // 193.33 / (2/3) = 250.
    const engine::Vec2 back = render::to_reference(r.center_x(), r.center_y(), vp);
    EXPECT_NEAR(back.x, 300, 1e-9);
    EXPECT_NEAR(back.y, 250, 1e-9);
}

// A parent comes before its children and siblings follow in the order they were created, so a
// caption is drawn over its button. An inactive object and a disabled element both drop out of the
// list.
TEST_F(UiLayoutTest, DrawOrderIsTreeOrderOfLiveElements) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* back = engine::create_object("Back", canvas)->add_component<engine::Image>();
    engine::Object* hidden = engine::create_object("Hidden", canvas);
    hidden->add_component<engine::Image>();
    hidden->set_active(false);
    auto* front = engine::create_object("Front", canvas)->add_component<engine::Button>();
    auto* caption = engine::create_object("Caption", &front->object())->add_component<engine::Text>();
    auto* disabled = engine::create_object("Disabled", canvas)->add_component<engine::Text>();
    disabled->set_enabled(false);
    frames(1);

    const std::vector<engine::UiElement*> order = render::ui_draw_order(world);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], back);
    EXPECT_EQ(order[1], front);
    EXPECT_EQ(order[2], caption);
}

TEST_F(UiLayoutTest, TransformsMoveScaleAndTurnElementsAndTheirChildren) {
    struct Case {
        const char* what;
        engine::Vec3 offset, scale, euler;
        engine::Vec2 child_center, child_size;
        double degrees;
    };
    // The panel sits at (100, 0), 400 wide; its child at (50, 20) inside it, 100×40.
    const Case cases[] = {
        {"at rest", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {150, 20}, {100, 40}, 0},
        {"slid in from the left", {-300, 0, 0}, {1, 1, 1}, {0, 0, 0}, {-150, 20}, {100, 40}, 0},
        {"pulsed", {0, 0, 0}, {1.5, 1.5, 1}, {0, 0, 0}, {175, 30}, {150, 60}, 0},
        {"turned a quarter", {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, {80, 50}, {100, 40}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Canvases of earlier cases stay in the world; they don't matter, as a placement depends
        // on the element's own chain of parents.
        engine::Object* canvas = engine::create_object("Canvas");
        auto* panel = engine::create_object("Panel", canvas)->add_component<engine::Image>();
        panel->rect = {{100, 0}, {400, 200}};
        // The local position is added to the rect's centre, so an offset of zero leaves the panel
        // where its rect puts it.
        panel->transform().set_local_position(c.offset);
        panel->transform().set_local_scale(c.scale);
        panel->transform().set_local_euler_angles(c.euler);
        auto* child = engine::create_object("Child", &panel->object())->add_component<engine::Text>();
        child->rect = {{50, 20}, {100, 40}};

        const render::Placement p = render::placement(*child);
        EXPECT_NEAR(p.center.x, c.child_center.x, 1e-6);
        EXPECT_NEAR(p.center.y, c.child_center.y, 1e-6);
        EXPECT_NEAR(p.size.x, c.child_size.x, 1e-6);
        EXPECT_NEAR(p.size.y, c.child_size.y, 1e-6);
        EXPECT_NEAR(p.degrees, c.degrees, 1e-6);
        // On screen a counter-clockwise turn is clockwise with y down.
        EXPECT_NEAR(render::screen_rect(*child, render::letterbox(1920, 1080)).degrees, -c.degrees, 1e-6);
    }
}

// The canvas carries no element, so the button is the topmost one and the chain stops there. Were
// the scene's transform applied too, the centre would land at (40 + 2 × 300, 2 × -200) = (640,
// -400) and the width would double to 520.
TEST_F(UiLayoutTest, ObjectsAboveTheTopmostElementPlaceTheSceneNotTheUi) {
    // A cut scene stands in the world and holds its own canvas.
    engine::Object* scene = engine::create_object("CutScene");
    scene->transform().set_position({40, 0, 25});
    scene->transform().set_local_scale({2, 2, 2});
    engine::Object* canvas = engine::create_object("CallCanvas", scene);
    auto* button = engine::create_object("CallButton", canvas)->add_component<engine::Button>();
    button->rect = {{300, -200}, {260, 110}};

    const render::Placement p = render::placement(*button);
    EXPECT_NEAR(p.center.x, 300, 1e-9);
    EXPECT_NEAR(p.center.y, -200, 1e-9);
    EXPECT_NEAR(p.size.x, 260, 1e-9);
}

}  // namespace
