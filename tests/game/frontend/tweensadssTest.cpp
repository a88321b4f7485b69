// The panel slide-in: from 1000 units above into place in real time, children shown at the
// end, and a slide cut short puts the panel back and hides its children.
#include "game/frontend/tweensadss.h"

#include <gtest/gtest.h>

#include "game/frontend/FrontendTestSupport.h"

namespace {

// Each test takes a panel resting at (10, 20, 0), shows it to start the slide, steps frames and
// compares its local position with that resting place. Hiding the panel is the other way a slide
// ends.
class tweensadssTest : public FrontendTest {
protected:
    // The panel is made hidden, so its direction, child list and resting place are set before
    // set_active(true) starts the slide.
    tweensadss* Panel(int direction) {
        engine::Object* o = make("Panel", nullptr, false);
        o->transform().set_local_position({10, 20, 0});
        auto* t = o->add_component<tweensadss>();
        t->buttonTween = direction;
        t->onchild_obj = true;
        t->ChildObjs.push_back(make("Child", nullptr, false));
        return t;
    }
};

TEST_F(tweensadssTest, SlidesDownIntoPlaceInOneSecondAtTimeScaleZero) {
    auto* t = Panel(3);
    // A slide that ran on game time would never move here.
    world.set_time_scale(0);
    t->object().set_active(true);
    EXPECT_EQ(t->transform().local_position(), (engine::Vec3{10, 1020, 0}));
    // At 30 frames the slide is still under way; 62 in total carry it past the end.
    frames(30);
    EXPECT_FALSE(t->ChildObjs[0]->active_self());
    frames(32);
    EXPECT_EQ(t->transform().local_position(), (engine::Vec3{10, 20, 0}));
    EXPECT_TRUE(t->ChildObjs[0]->active_self());
}

TEST_F(tweensadssTest, DirectionsMoveAlongTheirAxis) {
    const struct {
        // Each start is the resting place moved 1000 along one axis: direction 1 gives 10 - 1000 =
        // -990 on x. Direction 0 has no offset.
        int direction;
        engine::Vec3 start;
    } cases[] = {{1, {-990, 20, 0}}, {2, {1010, 20, 0}}, {3, {10, 1020, 0}}, {4, {10, -980, 0}}, {0, {10, 20, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("buttonTween " + std::to_string(c.direction));
        auto* t = Panel(c.direction);
        t->object().set_active(true);
        EXPECT_EQ(t->transform().local_position(), c.start);
        engine::destroy(&t->object());
    }
}

TEST_F(tweensadssTest, HidingMidSlidePutsItBackAndHidesTheChildren) {
    auto* t = Panel(1);
    t->object().set_active(true);
    frames(20);
    // Shown by hand because the slide has not got that far; otherwise the later hidden check would
    // pass without any work done.
    t->ChildObjs[0]->set_active(true);
    t->object().set_active(false);
    EXPECT_EQ(t->transform().local_position(), (engine::Vec3{10, 20, 0}));
    EXPECT_FALSE(t->ChildObjs[0]->active_self());
    // Starting from -990 again shows that the cut-short slide did not shift the resting place.
    t->object().set_active(true);
    EXPECT_EQ(t->transform().local_position(), (engine::Vec3{-990, 20, 0}));
    frames(70);
    EXPECT_EQ(t->transform().local_position(), (engine::Vec3{10, 20, 0}));
}

TEST_F(tweensadssTest, CanDisableOnCompleteHidesItAtItsRestingPlace) {
    auto* t = Panel(2);
    t->canDisableOnComplete = true;
    t->object().set_active(true);
    frames(70);
    EXPECT_FALSE(t->object().active_self());
    EXPECT_EQ(t->transform().local_position(), (engine::Vec3{10, 20, 0}));
}

}  // namespace
