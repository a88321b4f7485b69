// Window events reach the game: pointers on the topmost control, keys on the axes and keys.
#include "render/input_router.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_pad.h"
#include "support/test_world.h"

namespace {

// Feeds hand-built SDL events straight into a router, with no real window, and reads the outcome
// from the controls and from the engine's input state. Controls are placed by centre and size in
// reference units, with the origin mid-screen and y upwards; mouse() turns such points into window
// pixels. A test first makes its controls, runs a frame, and only then sends pointer events. One
// router lives through a whole test, so a press, its moves and its release must all go through it.
class InputRouterTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::install_input(world);
        canvas = engine::create_object("Canvas");
    }
    template <typename T>
    T* element(const char* name, engine::UiRect rect, engine::Object* parent = nullptr) {
        auto* e = engine::create_object(name, parent ? parent : canvas)->add_component<T>();
        e->rect = rect;
        return e;
    }
    // The window point of a reference point, in a 1920×1080 window (scale 1).
    void mouse(Uint32 type, double rx, double ry) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(rx + 960);
            // Window y runs down from the top while reference y runs up from the middle, so the
            // sign flips: (10, 10) becomes pixel (970, 530). The offsets 960 and 540 are half the
            // window size and must change with it.
            e.motion.y = static_cast<Sint32>(540 - ry);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(rx + 960);
            e.button.y = static_cast<Sint32>(540 - ry);
        }
        router.handle(e, viewport, 1920, 1080);
    }
    void key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the key code is filled in; scancode and repeat count stay zero, so these tests
        // cover lookup by key code alone.
        e.key.keysym.sym = code;
        router.handle(e, viewport, 1920, 1080);
    }

    engine::Object* canvas = nullptr;
    render::InputRouter router;
    render::Viewport viewport = render::letterbox(1920, 1080);
};

TEST_F(InputRouterTest, AButtonPressesOnDownAndClicksOnUpInside) {
    auto* b = element<engine::Button>("B", {{0, 0}, {200, 100}});
    int presses = 0, releases = 0, clicks = 0;
    b->on_press = [&] { ++presses; };
    b->on_release = [&] { ++releases; };
    b->on_click = [&] { ++clicks; };
    frames(1);

    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(b->is_pressed());
    EXPECT_EQ(clicks, 0);
    // The button spans ±100 by ±50, so (20, -20) is a different spot on the same button: a click
    // needs the same control at both ends, not the same point. The counts are read with no frame
    // in between, because the callbacks run inside handle().
    mouse(SDL_MOUSEBUTTONUP, 20, -20);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);

    // Let go outside: released, not clicked.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    mouse(SDL_MOUSEBUTTONUP, 500, 10);
    // The release goes to the button that took the press, although the pointer is now 400 units
    // beyond its edge. Otherwise a held control would stay pressed after the finger slid off.
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->is_pressed());
}

TEST_F(InputRouterTest, TheTopmostElementTakesThePointer) {
    auto* under = element<engine::Button>("Under", {{0, 0}, {400, 400}});
    auto* caption = element<engine::Text>("Caption", {{0, 0}, {400, 400}}, &under->object());
    int clicks = 0;
    under->on_click = [&] { ++clicks; };
    // The icon covers 125 to 175 on both axes, so the window centre meets only the caption over
    // the button, while the second point below meets the icon too.
    auto* child_image = element<engine::Image>("Icon", {{150, 150}, {50, 50}}, &under->object());
    frames(1);

    // A caption lets the pointer through; an image inside the button is the button.
    EXPECT_EQ(router.control_at(world, 960, 540, viewport), under);
    EXPECT_EQ(router.control_at(world, 960 + 150, 540 - 150, viewport), under);
    (void)caption;
    (void)child_image;

    // A dialog drawn over it blocks it.
    element<engine::Image>("Dialog", {{0, 0}, {300, 300}});
    frames(1);
    // The dialog hangs on the canvas rather than under the button, so it takes the pointer itself
    // and yields no control. It reaches 150 from the centre and the button 200, which leaves x =
    // 180 free for the last click.
    EXPECT_EQ(router.control_at(world, 960, 540, viewport), nullptr);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    mouse(SDL_MOUSEBUTTONUP, 0, 0);
    EXPECT_EQ(clicks, 0);
    // Outside the dialog the button still answers.
    mouse(SDL_MOUSEBUTTONDOWN, 180, 0);
    mouse(SDL_MOUSEBUTTONUP, 180, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputRouterTest, AButtonThatCannotBePressedIgnoresThePointer) {
    auto* b = element<engine::Button>("B", {{0, 0}, {200, 100}});
    b->interactable = false;
    int clicks = 0;
    b->on_click = [&] { ++clicks; };
    frames(1);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    EXPECT_FALSE(b->is_pressed());
    mouse(SDL_MOUSEBUTTONUP, 0, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputRouterTest, KeysDriveTheMoveAxesAndPassOnByName) {
    struct Case {
        std::vector<SDL_Keycode> held;
        double horizontal, vertical;
    };
    // Opposite keys cancel, -1 + 1 = 0, and two keys for the same direction still give -1, not -2.
    const Case cases[] = {{{SDLK_w}, 0, 1},        {{SDLK_s}, 0, -1},          {{SDLK_a}, -1, 0},
                          {{SDLK_RIGHT}, 1, 0},     {{SDLK_UP, SDLK_LEFT}, -1, 1}, {{SDLK_a, SDLK_d}, 0, 0},
                          {{SDLK_DOWN, SDLK_s}, 0, -1}};
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) key(k, true);
        // The axes are compared exactly and without running a frame, so key input must take effect
        // at once and unsmoothed.
        EXPECT_EQ(engine::get_axis("Horizontal"), c.horizontal);
        EXPECT_EQ(engine::get_axis("Vertical"), c.vertical);
        // Letting go of every key brings both axes back to zero, so no case leaks into the next.
        for (SDL_Keycode k : c.held) key(k, false);
        EXPECT_EQ(engine::get_axis("Horizontal"), 0);
        EXPECT_EQ(engine::get_axis("Vertical"), 0);
    }

    EXPECT_EQ(render::key_name(SDLK_AC_BACK), "escape");
    EXPECT_EQ(render::key_name(SDLK_SPACE), "space");
    key(SDLK_ESCAPE, true);
    frames(1);
    EXPECT_TRUE(engine::get_key_down("escape"));
    key(SDLK_ESCAPE, false);
    frames(1);
    EXPECT_TRUE(engine::get_key_up("escape"));
}

TEST_F(InputRouterTest, TheStickFollowsTheFingerAndCentresOnRelease) {
    // The stick is 300 wide, so full deflection is 150 from its centre: a press 75 to the right
    // gives 75 / 150 = 0.5. The later move of 300 upwards would give 2 and is limited to 1.
    auto* stick = element<engine::Joystick>("Stick", {{-700, -300}, {300, 300}});
    frames(1);
    mouse(SDL_MOUSEBUTTONDOWN, -700 + 75, -300);
    frames(1);
    EXPECT_NEAR(engine::get_axis("Horizontal"), 0.5, 0.01);
    mouse(SDL_MOUSEMOTION, -700, -300 + 300);  // far above: cut to length 1
    frames(1);
    EXPECT_NEAR(engine::get_axis("Vertical"), 1, 0.01);
    // Both the last move and this release lie outside the stick's square, whose top edge is at y =
    // -150; the stick keeps the pointer until it is let go.
    mouse(SDL_MOUSEBUTTONUP, -700, 0);
    frames(1);
    EXPECT_EQ(stick->deflection(), engine::Vec2(0, 0));
    EXPECT_EQ(engine::get_axis("Vertical"), 0);
}

TEST_F(InputRouterTest, TouchButtonsHoldWhileDownAndTheDragAreaTurnsTheCamera) {
    auto* pedal = element<engine::TouchButton>("Pedal", {{700, -300}, {200, 200}});
    pedal->axis = "Vertical";
    auto* pad = element<engine::TouchPad>("DragArea", {{0, 200}, {1000, 400}});
    pad->sensitivity = 0.1;
    frames(1);

    mouse(SDL_MOUSEBUTTONDOWN, 700, -300);
    EXPECT_TRUE(pedal->is_held());
    mouse(SDL_MOUSEBUTTONUP, 700, -300);
    EXPECT_FALSE(pedal->is_held());

    mouse(SDL_MOUSEBUTTONDOWN, 0, 200);
    mouse(SDL_MOUSEMOTION, 30, 190);
    frames(1);
    // The drag moves 30 right and 10 down; times the sensitivity of 0.1 that is 3 and -1. The
    // frame before it lets the pad pass the movement on to the axes.
    EXPECT_NEAR(engine::get_axis("Mouse X"), 3, 1e-9);
    EXPECT_NEAR(engine::get_axis("Mouse Y"), -1, 1e-9);
    mouse(SDL_MOUSEBUTTONUP, 30, 190);
    frames(2);
    EXPECT_EQ(engine::get_axis("Mouse X"), 0);
}

TEST_F(InputRouterTest, ASliderFollowsThePointer) {
    auto* slider = element<engine::Slider>("Volume", {{0, 0}, {400, 40}});
    slider->max_value = 10;
    frames(1);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 0);  // three quarters along
    // The track runs from -200 to 200, so x = 100 is (100 + 200) / 400 = 0.75 of the way, or 7.5
    // out of 10.
    EXPECT_NEAR(slider->value(), 7.5, 0.05);
    // This is window x = -40, left of the window itself; the drag goes on and the value stops at
    // the low end.
    mouse(SDL_MOUSEMOTION, -1000, 0);
    EXPECT_EQ(slider->value(), 0);
    mouse(SDL_MOUSEBUTTONUP, -1000, 0);
}

}  // namespace
