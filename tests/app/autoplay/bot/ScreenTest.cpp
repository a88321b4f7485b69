// What the bot sees: showing objects by name through its cached look, buttons on or under a
// name, the timer's number, the route guide on screen and the guide arrow's target.
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "app/autoplay/bot/Screen.h"
#include "game/missions/AmbulanceArrow.h"
#include "support/test_world.h"

using engine::Object;
using engine::Vec3;

namespace {

// Checks what a Screen reports about the objects in a small world. Most tests create named
// objects, call look() to refresh the cached view, and then ask by name. The answers still follow
// the live objects, so one that is hidden or destroyed after look() drops out without another
// call. A new object may need later looks, while arrow_target() is asked here without any look().
class ScreenTest : public testing_support::WorldTest {
protected:
    Screen screen;
};

TEST_F(ScreenTest, SeesWhatShowsGoneAtOnceAndNewWithinHalfASecond) {
    Object* hidden_parent = engine::create_object("Level1");
    engine::create_object("Workingpannel", hidden_parent);
    // Only the parent is switched off, so the first Workingpannel does not show although it was
    // not hidden itself. The search must pass over it to the second one.
    hidden_parent->set_active(false);
    Object* panel = engine::create_object("Workingpannel");
    screen.look();
    EXPECT_EQ(screen.showing("Workingpannel"), panel);
    // A name looked up beforehand must give the same answers as the plain text. An unknown name
    // throws, so a misspelling cannot pass for an object that is not showing.
    const Screen::Name working = Screen::name("Workingpannel");
    EXPECT_EQ(screen.showing(working), panel);
    EXPECT_THROW(Screen::name("NoSuchPanel"), std::invalid_argument);
    engine::destroy(panel);
    EXPECT_FALSE(screen.is_showing("Workingpannel"));
    EXPECT_FALSE(screen.is_showing(working));

    Object* later = engine::create_object("Loadingpanal");
    frames(1);
    screen.look();
    // Up to 30 more frames are allowed, half a second at 60 frames a second, and the loop stops at
    // the first look that finds the object.
    for (int i = 0; i < 30 && !screen.is_showing("Loadingpanal"); ++i) {
        frames(1);
        screen.look();
    }
    EXPECT_EQ(screen.showing("Loadingpanal"), later);
}

TEST_F(ScreenTest, AButtonIsOnTheNamedObjectOrTheOneBeneathIt) {
    Object* own = engine::create_object("StandUpButton");
    auto* b = own->add_component<engine::Button>();
    Object* panel = engine::create_object("InstructionPannel");
    auto* inner = engine::create_object("GamePlay", panel)->add_component<engine::Button>();
    // Two buttons beneath one name leave no single answer, so the result is null rather than
    // either of them.
    Object* two = engine::create_object("CallButton");
    engine::create_object("A", two)->add_component<engine::Button>();
    engine::create_object("B", two)->add_component<engine::Button>();
    screen.look();
    EXPECT_EQ(screen.button("StandUpButton"), b);
    EXPECT_EQ(screen.button("InstructionPannel"), inner);
    EXPECT_EQ(screen.button("CallButton"), nullptr);
}

TEST_F(ScreenTest, TimerReadsTheNumberItShows) {
    auto* timer = engine::create_object("timerText")->add_component<engine::Text>();
    screen.look();
    EXPECT_FALSE(screen.timer_seconds());
    // No second look() follows: the text is read when asked, so a change counts at once. Text that
    // is not a number gives no value, which differs from 0.
    timer->text = "173";
    EXPECT_EQ(screen.timer_seconds(), 173);
    timer->text = "--";
    EXPECT_FALSE(screen.timer_seconds());
}

TEST_F(ScreenTest, RouteIsTheShowingGuidesPointsInOrderTheDriveBackFirst) {
    auto guide = [](const std::string& name, std::vector<Vec3> points) {
        Object* g = engine::create_object(name);
        for (const Vec3& p : points) engine::create_object("RouteArrow", g)->transform().set_position(p);
        return g;
    };
    Object* pick = guide("WayToPick", {{0, 0, 10}, {0, 0, 20}});
    Object* drop = guide("WaytoDrop", {{5, 0, 0}, {9, 0, 0}, {9, 0, 4}});
    drop->set_active(false);
    screen.look();
    EXPECT_EQ(screen.route_points(), (std::vector<Vec3>{{0, 0, 10}, {0, 0, 20}}));
    // Both guides show now and the drop route wins. It was hidden during look(), yet showing it is
    // enough for its points to be returned.
    drop->set_active(true);
    EXPECT_EQ(screen.route_points(), (std::vector<Vec3>{{5, 0, 0}, {9, 0, 0}, {9, 0, 4}}));
    pick->set_active(false);
    drop->set_active(false);
    EXPECT_TRUE(screen.route_points().empty());
}

TEST_F(ScreenTest, ArrowTargetOnlyWhileTheArrowAndItsTargetShow) {
    Object* body = engine::create_object("Ambulance");
    Object* arrow = engine::create_object("Arrow", body);
    auto* guide = arrow->add_component<AmbulanceArrow>();
    EXPECT_FALSE(screen.arrow_target(*body));
    Object* accident = engine::create_object("AccidentCollider");
    accident->transform().set_position({3, 0, 40});
    guide->target = accident;
    EXPECT_EQ(screen.arrow_target(*body), Vec3(3, 0, 40));
    arrow->set_active(false);
    EXPECT_FALSE(screen.arrow_target(*body));
    arrow->set_active(true);
    EXPECT_EQ(screen.arrow_target(*body), Vec3(3, 0, 40));
    // The arrow held for a body is let go as soon as it moves over another one.
    Object* robot = engine::create_object("Robot");
    arrow->transform().set_parent(&robot->transform());
    EXPECT_FALSE(screen.arrow_target(*body));
    EXPECT_EQ(screen.arrow_target(*robot), Vec3(3, 0, 40));
    // The arrow still shows over the robot, so the answer has to become empty because of the
    // target alone, not keep the last position.
    engine::destroy(accident);
    EXPECT_FALSE(screen.arrow_target(*robot));
}

}  // namespace
