// The robot's triggers with real physics: walking into a task marker, into the hospital, and
// standing in the application marker or on a cutter.
#include "game/missions/RobotController.h"

#include <gtest/gtest.h>

#include "engine/character/character_controller.h"
#include "engine/input/input.h"
#include "game/missions/AmbulanceControllerRig.h"
#include "game/missions/WorkingCheck.h"

namespace {

// Moves the robot through the rig's physics instead of calling its trigger handlers. A test places
// a trigger, pushes the Vertical axis or leaves it alone, and runs time; the robot starts at z -4
// and walks towards larger z, or stands in a trigger already placed on its spot. What followed is
// read from the marker, the controls and texts, or the rig's success state.
class RobotControllerTest : public RescueRig {
protected:
    void SetUp() override {
        RescueRig::SetUp();
        game->LevelCount = 2;
        robot->transform().set_position({0, 0, -4});
    }
    RobotController& controller() { return *robot->get_component<RobotController>(); }
};

TEST_F(RobotControllerTest, WalkingIntoAMarkerArrivesOnceAndHoldsTheRobotThere) {
    engine::Object* marker = spawn("WorkingCollider", {0, 0, 0});
    // Flying is switched on first, so that finding it off later shows that the arrival ended it.
    robot->get_component<engine::CharacterController>()->set_flying(true);
    // The push is kept up until after the position check, so the robot stays on the marker because
    // it is held there and not for want of input.
    engine::set_axis("Vertical", 1);
    run(2);

    EXPECT_TRUE(marker->get_component<WorkingCheck>()->once);
    EXPECT_FALSE(marker->transform().child(0)->object().active_self()) << "the beacon goes out";
    EXPECT_FALSE(robot->get_component<engine::CharacterController>()->is_flying());
    EXPECT_FALSE(game->PlayerCanvas->active_self());
    EXPECT_FALSE(stick->binding_enabled());
    EXPECT_EQ(game->InstructionText->text, "step 0");
    EXPECT_EQ(game->newWorkingCollider.get(), marker);
    // Still pushing forward, yet held on the task spot.
    EXPECT_NEAR(engine::distance(robot->transform().position(), marker->transform().position()), 0, 1e-6);

    // Out and back in: the used marker does not report again.
    game->InstructionText->text = "";
    // The push ends before the robot is put back, so it spends the half second standing outside
    // and the second walk is a true new entry.
    engine::set_axis("Vertical", 0);
    robot->transform().set_position({0, 0, -4});
    run(0.5);
    engine::set_axis("Vertical", 1);
    run(2);
    EXPECT_EQ(game->InstructionText->text, "");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(RobotControllerTest, HospitalOnFootSucceedsAtOnce) {
    // A Ref compares equal to null once its object is destroyed, which a raw pointer would not do,
    // so it can show that the trigger is gone.
    const engine::Ref<engine::Object> hospital = spawn("HospitalCollide", {0, 0, 6});
    engine::set_axis("Vertical", 1);
    run(1.5);
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(hospital, nullptr) << "the trigger is used up";
}

// A level has one outcome, so each hand-over level plays in a scene of its own.
class HandOverTest : public RobotControllerTest, public ::testing::WithParamInterface<int> {};

// The outcome comes in two stages. Within the first second the patient is handed over and the
// controls are locked, with no success yet; success follows in the 3 s after that.
TEST_P(HandOverTest, HandOverLevelsSucceedAfterTheHandOver) {
    engine::prefs::set_int(PrefKeys::Mode, 2);
    const int level = GetParam();
    game->LevelCount = level;
    game->WorkingCount = 3;
    // The patient shown, the level's object hidden and the controls bound are each the opposite of
    // what is checked after the walk.
    controller().patient.at(level)->set_active(true);
    game->Level().Objects.at(0)->set_active(false);
    ui->Loadingpanal->set_active(false);
    LevelClock::TimeCount = true;
    stick->set_binding_enabled(true);
    button->set_binding_enabled(true);
    robot->transform().set_position({0, 0, -4});

    spawn("HospitalCollide", {0, 0, 0});
    engine::set_axis("Vertical", 1);
    run(1);
    // Ending the push leaves the robot standing, so the success that follows comes from the wait
    // and not from more walking.
    engine::set_axis("Vertical", 0);
    EXPECT_FALSE(controller().patient.at(level)->active_self());
    EXPECT_TRUE(game->Level().Objects.at(0)->active_self()) << "the hand-over step ran";
    EXPECT_FALSE(stick->binding_enabled());
    EXPECT_FALSE(button->binding_enabled());
    EXPECT_FALSE(succeeded());
    run(3);
    EXPECT_TRUE(succeeded());
}
INSTANTIATE_TEST_SUITE_P(RobotControllerTest, HandOverTest, ::testing::Values(15, 17));

// The marker appears on the robot's own spot with no input, so standing in it has to be enough.
TEST_F(RobotControllerTest, StandingInTheApplicationMarkerShowsItsButton) {
    spawn("VlcCollider", {0, 0, -4});
    run(0.2);
    EXPECT_TRUE(game->VlcButton->active_self());
}

TEST_F(RobotControllerTest, StandingOnACutterPicksItUp) {
    engine::Object* cutter = engine::create_object("Cutter");
    cutter->set_tag("Cutter");
    cutter->transform().set_position({0, 0.5, -4});
    auto* box = cutter->add_component<engine::BoxCollider>();
    // A trigger box reports the overlap without pushing the robot out of it.
    box->set_trigger(true);
    run(0.2);
    // Picking up means reparenting, so the cutter then moves with the robot.
    EXPECT_EQ(cutter->parent(), robot);
}

}  // namespace
