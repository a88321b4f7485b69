// The guide arrow points at its target every frame and keeps its heading once the target goes.
#include "game/missions/AmbulanceArrow.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

class AmbulanceArrowTest : public testing_support::WorldTest {};

TEST_F(AmbulanceArrowTest, PointsAtTheTargetAndHoldsWhenItIsGone) {
    engine::Object* arrow = engine::create_object("Arrow");
    engine::Object* target = engine::create_object("Marker");
    target->transform().set_position({10, 0, 0});
    arrow->add_component<AmbulanceArrow>()->target = target;
    frames(1);
    EXPECT_NEAR(engine::distance(arrow->transform().forward(), {1, 0, 0}), 0, 1e-9);

    target->transform().set_position({0, 0, -5});
    frames(1);
    EXPECT_NEAR(engine::distance(arrow->transform().forward(), {0, 0, -1}), 0, 1e-9);

    engine::destroy(target);
    frames(2);
    EXPECT_NEAR(engine::distance(arrow->transform().forward(), {0, 0, -1}), 0, 1e-9);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
