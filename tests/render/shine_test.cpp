// A shine material on an image shows in the window: a light band where "_TimeController"
// puts it, "_Width" wide, and nothing at all while the width is 0.
#include <gtest/gtest.h>

#include "engine/fx/material.h"
#include "window_fixture.h"

namespace {

using ShineTest = render_testing::WindowTest;

TEST_F(ShineTest, TheBandShowsWhereTheTimeControllerPutsItAndNotAtWidthZero) {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* badge = engine::create_object("Badge", canvas)->add_component<engine::Image>();
    badge->rect = {{0, 0}, {800, 300}};
    badge->color = {0.2, 0.2, 0.5, 1};
    badge->material = engine::make_material("Shine", "UI/Shine");
    badge->material->set_float("_Width", 0.2);
    badge->material->set_float("_TimeController", 0.75);
    frames(1);
    const render_testing::Rgb band = at_reference(200, 0), plain = at_reference(-200, 0);
    EXPECT_GT(band.r, plain.r + 40) << "the band lies three quarters across";
    EXPECT_GT(band.g, plain.g + 40);

    badge->material->set_float("_TimeController", 0.25);
    frames(1);
    EXPECT_GT(at_reference(-200, 0).r, at_reference(200, 0).r + 40) << "and moves with it";

    badge->material->set_float("_Width", 0);
    frames(1);
    EXPECT_TRUE(near(at_reference(-200, 0), plain, 4));
    EXPECT_TRUE(near(at_reference(200, 0), plain, 4));
    // Outside the image the band never shows.
    badge->material->set_float("_Width", 0.2);
    badge->material->set_float("_TimeController", 0.5);
    frames(1);
    EXPECT_FALSE(near(at_reference(0, 0), plain, 20));
    EXPECT_TRUE(near(at_reference(0, 250), at_reference(-700, 250), 4));
}

}  // namespace
