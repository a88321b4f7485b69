// The level bot on small screens: which buttons it taps and how often, holding a hold-to-fill
// button, the call and skip buttons, hands off at the end screens, and walking and driving to
// where the guide arrow points.
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/character/character_controller.h"
#include "engine/character/orbit_camera.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/ui.h"
#include "engine/vehicle/vehicle_controller.h"
#include "app/autoplay/bot/LevelBot.h"
#include "game/missions/AmbulanceArrow.h"

using engine::Object;
using engine::Vec3;

namespace {

// Runs a LevelBot in a small physics world and checks what it does to the buttons, the stick and
// the car it finds. The tests create objects under particular names, let seconds() step the world,
// and then read the counters that button() wires into a Touches, the Recorder on a trigger, or
// bot->activity(). Clicks, presses and releases are counted apart because a tap gives one of each,
// while a hold gives a press without a click.
struct Touches {
    int clicks = 0, presses = 0, releases = 0;
};

class LevelBotTest : public physics_testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground();
        // The bot exists before the buttons, cars and markers that a test adds, so it has to
        // notice objects that appear while it is running.
        bot = engine::create_object("LevelBot")->add_component<LevelBot>();
    }

    // The callbacks capture `touches` by reference, so it has to be alive whenever the button is
    // touched. With a parent given, the button sits beneath it, as on a panel.
    engine::Button* button(const std::string& name, Touches& touches, Object* parent = nullptr) {
        auto* b = engine::create_object(name, parent)->add_component<engine::Button>();
        b->on_click = [&touches] { ++touches.clicks; };
        b->on_press = [&touches] { ++touches.presses; };
        b->on_release = [&touches] { ++touches.releases; };
        return b;
    }
    // A guide arrow over `body` aimed at `target`.
    void arrow(Object* body, Object* target) {
        engine::create_object("Arrow", body)->add_component<AmbulanceArrow>()->target = target;
    }
    // The player's ambulance at the origin, facing north.
    engine::VehicleController* player_car() {
        Object* car = engine::create_object("Ambulance");
        car->set_tag("Vehicle");
        car->transform().set_position({0, 0.3, 0});
        car->add_component<engine::Rigidbody>();
        auto* body = car->add_component<engine::BoxCollider>();
        body->set_size({1.8, 1.0, 4.2});
        body->set_center({0, 0.9, 0});
        auto* controller = car->add_component<engine::VehicleController>();
        engine::VehicleController::set_player(controller);
        return controller;
    }
    // Advances in fixed steps of 1/60 s, about 60 for seconds(1). Rounding in the sum can add a
    // step, so what a test expects must not hang on one exact step.
    void seconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 60) world.step(1.0 / 60);
    }

    LevelBot* bot = nullptr;
};

TEST_F(LevelBotTest, TapsATaskButtonOnceWhileItShowsAndAgainWhenItShowsAgain) {
    Touches t;
    engine::Button* b = button("StandtoSitButton", t);
    seconds(1);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.presses, 1);
    EXPECT_EQ(t.releases, 1);
    // Hiding the button ends its first showing. Without this gap the bot would treat it as already
    // tapped.
    b->object().set_active(false);
    seconds(0.5);
    b->object().set_active(true);
    seconds(0.5);
    EXPECT_EQ(t.clicks, 2);
}

TEST_F(LevelBotTest, ButtonThatStaysOnScreenIsTappedAgainOnlyAfterTheWorkingPanel) {
    Touches t;
    button("OpenVanDoor", t);
    seconds(2);
    EXPECT_EQ(t.clicks, 1);
    Object* panel = engine::create_object("Workingpannel");
    seconds(1);
    EXPECT_EQ(t.clicks, 1);
    // The panel's appearance alone brings no second tap, as the count above is still 1. Its going
    // away is what makes the button worth tapping again.
    panel->set_active(false);
    seconds(0.5);
    EXPECT_EQ(t.clicks, 2);
}

TEST_F(LevelBotTest, LeavesButtonsAloneThatAreNotTaskButtonsOrCannotBePressed) {
    Touches pause, locked;
    button("PauseButton", pause);
    // The bot does tap a StandUpButton in another test, so here only the interactable flag keeps
    // it away. PauseButton can be pressed but is not a task.
    button("StandUpButton", locked)->interactable = false;
    seconds(1);
    // Presses are added to clicks so that a touch begun but not completed fails the test too.
    EXPECT_EQ(pause.clicks + pause.presses, 0);
    EXPECT_EQ(locked.clicks + locked.presses, 0);
}

TEST_F(LevelBotTest, HoldsAHoldButtonUntilTheFillCompletes) {
    Touches t;
    button("PumpHeartButton", t);
    auto* fill = engine::create_object("ParkingImage")->add_component<engine::Image>();
    // The fill image decides when the hold ends: at 0 the single press lasts through all three
    // seconds, and at 1 the release follows within 0.1 s.
    fill->set_fill_amount(0);
    seconds(3);
    EXPECT_EQ(t.presses, 1);
    EXPECT_EQ(t.releases, 0);
    EXPECT_EQ(t.clicks, 0);
    EXPECT_EQ(bot->activity(), "holding PumpHeartButton");
    fill->set_fill_amount(1);
    seconds(0.1);
    EXPECT_EQ(t.releases, 1);
}

TEST_F(LevelBotTest, AFinishedHoldWhoseButtonHidesIsNotReleasedOnNothing) {
    Touches t;
    engine::Button* b = button("SprayingButton", t);
    seconds(1);
    // No fill image exists here, so the hold ends by the button going away. The bot has to forget
    // its press without sending a release to the hidden button, and take the button as new when it
    // shows again.
    b->object().set_active(false);
    seconds(1);
    EXPECT_EQ(t.presses, 1);
    EXPECT_EQ(t.releases, 0);
    b->object().set_active(true);
    seconds(0.5);
    EXPECT_EQ(t.presses, 2);  // the second fire
}

TEST_F(LevelBotTest, AnswersTheCallAndSkipsTheCutSceneOnlyWhenTold) {
    Touches call, skip;
    engine::Button* call_button = button("CallButton", call);
    button("skipbutton", skip);
    seconds(1);
    EXPECT_EQ(call.clicks, 1);
    EXPECT_EQ(skip.clicks, 0);

    // The call button goes first, which leaves the skip button as the only one to tap. It was on
    // screen during the first second too, so the flag makes the difference.
    call_button->object().set_active(false);
    bot->skip_cutscenes = true;
    seconds(1);
    EXPECT_EQ(skip.clicks, 1);
}

TEST_F(LevelBotTest, StartsPlayFromTheInstructionPanelsButton) {
    Touches play;
    Object* panel = engine::create_object("InstructionPannel");
    // A child without a Button stands before the real one, so taking the panel's first child would
    // not find it.
    engine::create_object("Text", panel)->add_component<engine::Text>();
    button("GamePlay", play, panel);
    seconds(0.5);
    EXPECT_EQ(play.clicks, 1);
}

TEST_F(LevelBotTest, KeepsItsHandsOffWhileAnEndScreenShows) {
    Touches t;
    Object* loading = engine::create_object("Loadingpanal");
    button("StandUpButton", t);
    seconds(1);
    EXPECT_EQ(t.clicks, 0);
    EXPECT_EQ(bot->activity(), "waiting for Loadingpanal");
    // The button has been showing all the while. Its one tap comes only now, so waiting for the
    // end screen has not used it up.
    loading->set_active(false);
    seconds(0.5);
    EXPECT_EQ(t.clicks, 1);
}

TEST_F(LevelBotTest, WalksTheRobotWithTheStickIntoTheMarkerWhateverTheCameraHeading) {
    // The marker stays at x -12, z 9, which is 15 m away, while the camera faces another way in
    // each round. The walk must therefore not depend on the camera's heading.
    for (double heading : {0.0, 90.0, -135.0}) {
        Object* robot = engine::create_object("Player");
        robot->transform().set_position({0, 0.05, 0});
        auto* character = robot->add_component<engine::CharacterController>();
        auto* camera = engine::create_object("PlayerCamera")->add_component<engine::OrbitCamera>();
        camera->target = robot;
        camera->set_angles(heading, -15);
        character->camera = camera;
        Object* marker = box("WorkingCollider", {-12, 1, 9}, {1.6, 2, 1.6}, true);
        arrow(robot, marker);
        auto* stick = engine::create_object("Joystick")->add_component<engine::Joystick>();
        auto* seen = marker->add_component<physics_testing::Recorder>();
        seconds(8);
        EXPECT_EQ(seen->count("enter:Player"), 1) << heading;
        // The marker reaches 0.8 m from its centre to each side, so being within 0.5 m means the
        // bot walked on past the edge where the trigger fires.
        EXPECT_LT(engine::distance(robot->transform().position(), {-12, 0, 9}), 0.5) << heading;
        EXPECT_EQ(bot->activity(), "standing");
        // Controls hidden on arrival: the stick is let go.
        stick->object().set_active(false);
        seconds(0.2);
        EXPECT_EQ(bot->activity(), "waiting");
        // The bot is kept for the next heading, so this round's objects have to go before others
        // with the same names are created.
        for (Object* o : {robot, &camera->object(), marker, &stick->object()}) engine::destroy(o);
        seconds(0.1);
    }
}

TEST_F(LevelBotTest, WalksRoundAnAmbulanceThatStandsInTheWay) {
    Object* robot = engine::create_object("Player");
    robot->transform().set_position({0, 0.05, 0});
    robot->add_component<engine::CharacterController>();
    // Broadside across the way, as a parked ambulance stands beside the robot's spot.
    box("Ambulance", {0, 1.5, 3}, {8, 3, 2.2});
    Object* marker = box("WorkingCollider", {0, 1, 6}, {1.6, 2, 1.6}, true);
    arrow(robot, marker);
    engine::create_object("Joystick")->add_component<engine::Joystick>();
    auto* seen = marker->add_component<physics_testing::Recorder>();
    for (double t = 0; t < 20 && seen->count("enter:Player") == 0; t += 0.1) seconds(0.1);
    EXPECT_EQ(seen->count("enter:Player"), 1);
}

TEST_F(LevelBotTest, DrivesAlongTheRouteGuideIntoTheTriggerTheArrowPointsAt) {
    engine::create_object("VehicleCanvas");
    engine::VehicleController* controller = player_car();
    Object* car = &controller->object();
    // The road: 120 m north, then 80 m east; the accident at its end.
    Object* route = engine::create_object("WayToPick");
    // The points end at x 40, which is 40 m short of the accident's centre, so the last stretch
    // has to come from the arrow's target.
    for (Vec3 p : {Vec3{0, 0, 40}, Vec3{0, 0, 120}, Vec3{40, 0, 120}})
        engine::create_object("Point", route)->transform().set_position(p);
    Object* accident = box("AccidentCollider", {80, 3, 120}, {16, 6, 16}, true);
    arrow(car, accident);
    auto* seen = accident->add_component<physics_testing::Recorder>();

    // Keeps the nearest approach to the corner at x 0, z 120. A straight drive from the start to
    // the accident would stay about 66 m away from it, so the limit of 10 tells the two ways
    // apart.
    double closest_to_corner = 1e9, t = 0;
    while (seen->count("enter:Ambulance") == 0 && t < 40) {
        seconds(0.1);
        t += 0.1;
        closest_to_corner = std::min(closest_to_corner, engine::distance(car->transform().position(), {0, 0.3, 120}));
    }
    EXPECT_EQ(seen->count("enter:Ambulance"), 1);
    // The trigger is roughly 190 m away by road, so this asks for an average of nearly 8 m/s. The
    // loop's 40 s only stops a drive that never arrives.
    EXPECT_LT(t, 25);
    EXPECT_LT(closest_to_corner, 10);  // round the corner, not across the block
    EXPECT_EQ(bot->activity(), "driving");
    EXPECT_FALSE(controller->uses_input());

    // Taken away, the bot hands the pedals back to the player.
    engine::destroy(&bot->object());
    seconds(0.1);
    EXPECT_TRUE(controller->uses_input());
    // The flag alone would not show that input has an effect, so the axis is followed through to
    // the throttle that is applied.
    engine::set_axis("Vertical", 1);
    steps(2);
    EXPECT_EQ(controller->applied_controls().throttle, 1);
}

TEST_F(LevelBotTest, BacksUpAndTriesAgainWhenAWallBlocksTheTurn) {
    engine::create_object("VehicleCanvas");
    // The near face is at z 4 and the wall reaches 15 m to each side, so it stands across the
    // forward turn towards the target at x 25.
    box("Wall", {0, 2, 4.5}, {30, 4, 1});
    Object* car = &player_car()->object();
    // Straight to the right of the car, closer than its turning circle allows.
    Object* target = box("HospitalCollide", {25, 3, 0}, {6, 6, 6}, true);
    arrow(car, target);
    auto* seen = target->add_component<physics_testing::Recorder>();
    bool backed_up = false;
    for (double t = 0; t < 40 && seen->count("enter:Ambulance") == 0; t += 0.1) {
        seconds(0.1);
        // Collected on each poll, because backing up is over by the time the car arrives.
        backed_up |= bot->activity() == "backing up";
    }
    EXPECT_TRUE(backed_up);
    EXPECT_EQ(seen->count("enter:Ambulance"), 1);
}

TEST_F(LevelBotTest, TakingTheBotAwayLetsGoOfTheButtonItHolds) {
    Touches t;
    button("SprayingButton", t);
    seconds(0.5);
    // Unlike a button that hides, this one is still on screen when the bot goes, so it has to get
    // its release or it would stay pressed.
    engine::destroy(&bot->object());
    seconds(0.1);
    EXPECT_EQ(t.presses, 1);
    EXPECT_EQ(t.releases, 1);
}

}  // namespace
