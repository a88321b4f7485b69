// The shine sweeps "_TimeController" from Min to Max over the shine time, holds through a short
// pause and starts again; hiding stops it.
#include "game/missions/ShiningItem.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

class ShiningItemTest : public testing_support::WorldTest {};

TEST_F(ShiningItemTest, SweepsPausesAndRepeatsWhileShown) {
    world.begin_build();
    engine::Object* o = engine::create_object("Badge");
    auto* shine = o->add_component<ShiningItem>();
    shine->Min = -0.5;
    shine->Max = 1.5;
    shine->material = engine::make_material("Shine", "UI/Shine");
    world.end_build();
    frames(1);
    EXPECT_EQ(shine->material->get_float("_Width"), 0.2);
    game_seconds(0.5);
    EXPECT_NEAR(shine->material->get_float("_TimeController"), 0.5, 0.05) << "half way from -0.5 to 1.5";

    // Frame by frame: up to Max, held there through the 0.1 s pause, then again from Min.
    double last = shine->material->get_float("_TimeController");
    int frames_at_max = 0;
    bool restarted = false;
    for (int f = 0; f < 60 && !restarted; ++f) {
        frames(1);
        const double now = shine->material->get_float("_TimeController");
        if (now < last) {
            restarted = true;
            EXPECT_LT(now, -0.4);
        }
        EXPECT_LE(now, 1.5);
        frames_at_max += now == 1.5;
        last = now;
    }
    EXPECT_TRUE(restarted);
    EXPECT_GE(frames_at_max, 6) << "the pause";
    EXPECT_EQ(shine->material->get_float("_Width"), 0.2);

    o->set_active(false);
    shine->material->set_float("_TimeController", 9);
    game_seconds(0.5);
    EXPECT_EQ(shine->material->get_float("_TimeController"), 9);
}

}  // namespace
