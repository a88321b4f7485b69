// The animator: parameters and triggers driving transitions, exit times, events at
// normalised times, the IK pass and playing states by name.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Idle → Jump on the trigger "Jump"; Jump (1 s, once) → Idle at its end;
// any state → Pump while the integer "CheckUp" is 2.
Animator* robot_animator(Object* o) {
    auto* a = o->add_component<Animator>();
    // Idle has to be added first, because the first state of a layer is the one it starts in.
    a->add_state(0, {"Idle", 2, 1, true});
    a->add_state(0, {"Jump", 1, 1, false});
    a->add_state(0, {"Pump", 0.5, 1, true});
    a->add_parameter("Jump", ParameterKind::trigger);
    a->add_transition(0, {"Idle", "Jump", {{"Jump", ConditionMode::if_true}}});
    // No condition, only an exit time of 1 in normalised time: Jump lasts 1 s, so it is left after
    // 1 s.
    a->add_transition(0, {"Jump", "Idle", {}, true, 1});
    // The empty source name stands for any state, Pump included, so the condition still holds
    // while Pump plays.
    a->add_transition(0, {"", "Pump", {{"CheckUp", ConditionMode::equals, 2}}});
    return a;
}

class IkProbe : public Component {
public:
    std::vector<int> layers;
    Vec3 hand{1, 2, 3};
    void on_animator_ik(int layer) override {
        layers.push_back(layer);
        // The animator is looked up on the probe's own object, so both components must sit on the
        // same one.
        auto* a = get_component<Animator>();
        a->set_ik_position_weight(IkGoal::right_hand, 1);
        a->set_ik_position(IkGoal::right_hand, hand);
    }
};

class AnimatorTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(AnimatorTest, ParametersReadBackByExactName) {
    auto* a = create_object("Robot")->add_component<Animator>();
    a->set_bool("Pull", true);
    a->set_integer("CheckUp", 3);
    a->set_float("Speed", 0.25);
    EXPECT_TRUE(a->get_bool("Pull"));
    EXPECT_EQ(a->get_integer("CheckUp"), 3);
    EXPECT_EQ(a->get_float("Speed"), 0.25);
    EXPECT_FALSE(a->get_bool("pull")) << "names are exact";
    // A name never set reads as zero, or as false for a bool, and raises no error.
    EXPECT_EQ(a->get_integer("Missing"), 0);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator* a = robot_animator(create_object("Robot"));
    EXPECT_EQ(a->current_state(), "Idle") << "the first state is the default";
    a->set_trigger("Jump");
    a->set_trigger("Unused");
    // Setting a trigger changes no state by itself; the transition is taken when the frame runs.
    frames(1);
    EXPECT_EQ(a->current_state(), "Jump");
    EXPECT_FALSE(a->get_bool("Jump"));
    EXPECT_TRUE(a->get_bool("Unused")) << "a trigger no transition uses stays set";

    game_seconds(1.1);
    EXPECT_EQ(a->current_state(), "Idle") << "Jump leaves at its exit time";
    frames(5);
    EXPECT_EQ(a->current_state(), "Idle") << "the trigger does not fire twice";
}

TEST_F(AnimatorTest, AnyStateTransitionOnAnIntegerDoesNotRestartItsState) {
    Animator* a = robot_animator(create_object("Robot"));
    a->set_integer("CheckUp", 2);
    frames(1);
    EXPECT_EQ(a->current_state(), "Pump");
    // Counted after Pump was entered, so any further entry in the next ten frames shows up as a
    // difference.
    const int entries = a->entries();
    frames(10);
    EXPECT_EQ(a->entries(), entries);
    // Ten frames are about 0.17 s, a third of Pump's 0.5 s; a state restarted each frame would
    // stay near 0.
    EXPECT_GT(a->normalized_time(), 0.3);
}

TEST_F(AnimatorTest, EventAtNormalizedTimeFiresOncePerPlay) {
    Animator* a = robot_animator(create_object("Robot"));
    int fired = 0;
    a->on_event("Jump", 0.5, [&] { ++fired; });
    a->play("Jump");
    // The event lies at 0.5 of a 1 s state, so 0.4 s is just before it and the next 0.2 s carry
    // the state past it.
    game_seconds(0.4);
    EXPECT_EQ(fired, 0);
    game_seconds(0.2);
    EXPECT_EQ(fired, 1);
    game_seconds(2);
    EXPECT_EQ(fired, 1) << "Jump went back to Idle and was not entered again";
    a->play("Jump");
    game_seconds(0.6);
    EXPECT_EQ(fired, 2);
}

TEST_F(AnimatorTest, EventOfALoopingStateFiresEachCycle) {
    Animator* a = robot_animator(create_object("Robot"));
    int fired = 0;
    // An event at time 0 belongs to the first cycle as well, so it is registered before any frame
    // runs.
    a->on_event("Idle", 0, [&] { ++fired; });
    game_seconds(4.5);  // Idle is 2 s: cycles start at 0, 2 and 4
    EXPECT_EQ(fired, 3);
}

TEST_F(AnimatorTest, AThrowingEventIsLoggedAndTheAnimatorGoesOn) {
    Animator* a = robot_animator(create_object("Robot"));
    a->on_event("Idle", 0.1, [] { throw std::runtime_error("bad event"); });
    game_seconds(1);
    // The event comes at 0.2 s and would be due again only at 2.2 s, so one second logs exactly
    // one error.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("bad event"), std::string::npos);
    // One second of the 2 s state is 0.5; an animator halted by the exception would be stuck near
    // 0.1.
    EXPECT_GT(a->normalized_time(), 0.4);
}

TEST_F(AnimatorTest, PlayByNameAndLayerWeight) {
    Animator* a = robot_animator(create_object("Robot"));
    // The returned index is what the later calls use to address this layer; without one, play acts
    // on the base layer.
    const int stunt = a->add_layer("Stunt", 0);
    a->add_state(stunt, {"StuntJump", 1.8, 1, false});
    a->set_layer_weight(stunt, 1);
    a->play("StuntJump", stunt);
    EXPECT_EQ(a->current_state(stunt), "StuntJump");
    EXPECT_EQ(a->layer_weight(stunt), 1);
    EXPECT_EQ(a->current_state(0), "Idle");

    // Emptied first, so that the last line can only come from the refused play.
    clear_log();
    a->play("Nowhere");
    EXPECT_EQ(a->current_state(), "Idle");
    ASSERT_FALSE(log_lines().empty());
    EXPECT_NE(log_lines().back().text.find("Nowhere"), std::string::npos);
}

TEST_F(AnimatorTest, SpeedAndUnscaledTime) {
    Animator* a = robot_animator(create_object("Robot"));
    a->speed = 2;
    game_seconds(0.5);
    EXPECT_NEAR(a->normalized_time(), 0.5, 0.02);  // Idle is 2 s long

    a->update_mode = AnimatorUpdateMode::unscaled_time;
    a->speed = 1;
    // Playing the current state by name starts it over. Without that the time would run on from
    // 0.5, and the 60 real-time frames, half of Idle's 2 s, would not end at 0.5 again.
    a->play("Idle");
    world.set_time_scale(0);
    frames(60);
    EXPECT_NEAR(a->normalized_time(), 0.5, 0.02);
}

TEST_F(AnimatorTest, IkHookRunsEachFrameForLayersWithIkOn) {
    Object* o = create_object("Robot");
    Animator* a = robot_animator(o);
    auto* probe = o->add_component<IkProbe>();
    frames(3);
    // The base layer was made without an IK pass, so the hook has not been called yet.
    EXPECT_TRUE(probe->layers.empty());

    const int hands = a->add_layer("Hands", 1, true);
    frames(3);
    EXPECT_EQ(probe->layers, (std::vector<int>{hands, hands, hands}));
    // The goal set inside the hook can still be read after the frame is over.
    EXPECT_EQ(a->ik_position(IkGoal::right_hand), Vec3(1, 2, 3));
    EXPECT_EQ(a->ik_position_weight(IkGoal::right_hand), 1);

    a->set_ik_pass(0, true);
    probe->layers.clear();
    frames(1);
    // Layers get their calls in index order, the base layer first.
    EXPECT_EQ(probe->layers, (std::vector<int>{0, hands}));

    probe->set_enabled(false);
    probe->layers.clear();
    frames(2);
    EXPECT_TRUE(probe->layers.empty()) << "a disabled component gets no IK call";
}
