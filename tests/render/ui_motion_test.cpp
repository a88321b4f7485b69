// The UI in the window moves with its transforms (slide-ins, pulses) and shows icons from the
// icon font on its buttons.
#include <gtest/gtest.h>

#include "engine/tween/scale_pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/icons.h"
#include "window_fixture.h"

namespace {

using render_testing::Rgb;

class UiMotionTest : public render_testing::WindowTest {
protected:
    // The runs of pixels like `colour` along a window row between two reference x positions.
    std::vector<std::pair<int, int>> runs(double ref_y, double from_x, double to_x, const Rgb& colour, int tolerance) {
        const int y = int(window_->to_window({0, ref_y}).y);
        const int x0 = int(window_->to_window({from_x, 0}).x), x1 = int(window_->to_window({to_x, 0}).x);
        std::vector<std::pair<int, int>> out;
        for (int x = x0; x <= x1; ++x) {
            if (!near(at(x, y), colour, tolerance)) continue;
            if (!out.empty() && out.back().second == x - 1)
                out.back().second = x;
            else
                out.push_back({x, x});
        }
        return out;
    }
    int drawn_width(double ref_y, const Rgb& colour) {
        const auto r = runs(ref_y, -900, 900, colour, 16);
        return r.empty() ? 0 : r.back().second - r.front().first + 1;
    }
};

TEST_F(UiMotionTest, APulseChangesTheDrawnSizeAndATweenMovesTheElement) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* card = engine::create_object("Card", canvas)->add_component<engine::Image>();
    card->rect = {{0, 0}, {400, 200}};
    card->color = {0.9, 0.2, 0.2, 1};
    const Rgb red = rgb_of(card->color);
    frames(1);
    const int rest = drawn_width(0, red);
    EXPECT_NEAR(rest, 400 / 3.0, 3);

    auto* pulse = card->object().add_component<engine::ScalePulse>();
    pulse->set_enabled(false);  // it starts as it is added; these settings take at the next start
    pulse->scale = 1.5;
    pulse->half_period = 0.5;
    pulse->set_enabled(true);
    int widest = 0;
    for (int i = 0; i < 60; ++i) {  // a whole pulse: out and back
        frames(1);
        widest = std::max(widest, drawn_width(0, red));
    }
    EXPECT_GT(widest, rest * 1.4);
    pulse->set_enabled(false);
    frames(1);
    EXPECT_NEAR(drawn_width(0, red), rest, 3);

    // A slide-in: the card's offset moves what is drawn, not only what is hit.
    engine::move_local(&card->object(), {-600, 0, 0}, 0.25).set_ignore_time_scale(true);
    frames(30);
    const auto moved = runs(0, -900, 900, red, 16);
    ASSERT_FALSE(moved.empty());
    const double centre = (moved.front().first + moved.back().second) / 2.0;
    EXPECT_NEAR(centre, window_->to_window({-600, 0}).x, 3);
}

TEST_F(UiMotionTest, ButtonsShowTheirIconGlyph) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* button = engine::create_object("pauseBt", canvas)->add_component<engine::Button>();
    button->rect = {{0, 0}, {360, 360}};
    auto* caption = engine::create_object("Caption", &button->object())->add_component<engine::Text>();
    caption->rect = button->rect;
    caption->font_size = 240;
    const Rgb white{255, 255, 255};

    // The pause sign is two upright bars: two white runs across its middle.
    caption->text = engine::icon::pause;
    frames(1);
    EXPECT_EQ(runs(0, -170, 170, white, 40).size(), 2u);
    // The play sign is one triangle; an unknown sign shows as a question mark, not as a bar pair.
    caption->text = engine::icon::play;
    frames(1);
    EXPECT_EQ(runs(0, -170, 170, white, 40).size(), 1u);
    caption->text = "\uF0F0";
    frames(1);
    EXPECT_NE(runs(-60, -170, 170, white, 40).size(), 2u);
}

TEST_F(UiMotionTest, ATurnedPanelLeansItsCorners) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* bar = engine::create_object("Bar", canvas)->add_component<engine::Image>();
    bar->rect = {{0, 0}, {900, 60}};
    bar->color = {0.2, 0.8, 0.3, 1};
    const Rgb green = rgb_of(bar->color);
    frames(1);
    EXPECT_FALSE(near(at_reference(0, 200), green, 16));
    bar->transform().set_local_euler_angles({0, 0, 30});
    frames(1);
    // Turned counter-clockwise, its right end rises and its left end falls.
    EXPECT_TRUE(near(at_reference(340, 196), green, 16));
    EXPECT_TRUE(near(at_reference(-340, -196), green, 16));
    EXPECT_FALSE(near(at_reference(340, -196), green, 16));
}

}  // namespace
