// Delayed calls by operation and timed sequences: what survives deactivation, what dies with
// destruction, and which clock each wait follows.
#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;

namespace {

// Records what the scheduler runs: plain methods count their calls, and coroutines add to a trail
// as each wait ends. The fixture puts one Stepper on an object, and each test starts calls or
// sequences on it, advances the world by frames or by game time, then reads the counts or the
// trail. Frames last 1/60 s of real time, so at time scale 2 a game second passes in 30 of them.
class Stepper : public Component {
public:
    int steps = 0;
    int others = 0;
    std::vector<std::string> trail;
    void Step() { ++steps; }
    void Other() { ++others; }

    Routine Sequence() {
        trail.push_back("begin");
        co_await seconds(2);
        trail.push_back("after 2 s");
        co_await real_seconds(1);
        trail.push_back("after 1 real s");
        co_await next_frame();
        trail.push_back("next frame");
    }
    Routine Inner() {
        co_await seconds(1);
        trail.push_back("inner");
        // Thrown after a wait, so the exception arises when the scheduler resumes Inner, not while
        // Outer is first calling it.
        throw std::runtime_error("inner failed");
    }
    Routine Outer() {
        try {
            co_await Inner();
        } catch (const std::exception& e) {
            trail.push_back(std::string("caught ") + e.what());
        }
        // C++ forbids co_await inside a catch handler, so this wait stands after it; it also shows
        // that Outer can still be suspended after catching.
        co_await seconds(1);
        trail.push_back("outer done");
    }
    Routine Forever() {
        for (;;) {
            // Waiting comes before counting, so starting the sequence adds nothing and steps
            // equals the frames run since.
            co_await next_frame();
            ++steps;
        }
    }
};

class SchedulingTest : public testing_support::WorldTest {
protected:
    // Declared before s, whose initializer uses it: members are initialized in order of
    // declaration.
    Object* obj = create_object("o");
    Stepper* s = obj->add_component<Stepper>();
};

TEST_F(SchedulingTest, InvokeRunsAfterGameTimeAndFollowsTimeScale) {
    world.set_time_scale(2);
    s->invoke(&Stepper::Step, 1.0);
    EXPECT_TRUE(s->is_invoking(&Stepper::Step));
    EXPECT_FALSE(s->is_invoking(&Stepper::Other));
    frames(29);  // 0.483 s real = 0.967 s game
    EXPECT_EQ(s->steps, 0);
    // The 30th frame brings game time to 30 × 2/60 = 1 s, exactly when the call is due.
    frames(1);
    EXPECT_EQ(s->steps, 1);
    EXPECT_FALSE(s->is_invoking(&Stepper::Step));
}

TEST_F(SchedulingTest, InvokeSurvivesDeactivationAndDiesWithDestruction) {
    s->invoke(&Stepper::Step, 0.5);
    obj->set_active(false);
    game_seconds(1);
    EXPECT_EQ(s->steps, 1) << "delayed calls run on inactive objects";

    s->invoke(&Stepper::Step, 0.5);
    // After the destruction s dangles and its count cannot be read, so the test relies on this
    // handle turning null and on no error being logged.
    Ref<Stepper> handle = s;
    destroy(obj);
    game_seconds(1);
    EXPECT_EQ(handle, nullptr);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SchedulingTest, CancelOneOperationOrAll) {
    s->invoke(&Stepper::Step, 0.5);
    s->invoke(&Stepper::Other, 0.5);
    s->cancel_invoke(&Stepper::Step);
    game_seconds(1);
    EXPECT_EQ(s->steps, 0);
    EXPECT_EQ(s->others, 1);

    s->invoke(&Stepper::Step, 0.5);
    s->invoke(&Stepper::Other, 0.5);
    s->cancel_invoke();
    EXPECT_FALSE(s->is_invoking());
    game_seconds(1);
    // Both counts carry over from the first half, so unchanged values mean that neither cancelled
    // call ran.
    EXPECT_EQ(s->steps, 0);
    EXPECT_EQ(s->others, 1);
}

TEST_F(SchedulingTest, InvokeRepeatingKeepsItsRate) {
    s->invoke_repeating(&Stepper::Step, 0.5, 1.0);
    // The fourth call would be due at 3.5 s, well past the end.
    game_seconds(3.05);
    EXPECT_EQ(s->steps, 3);  // at 0.5, 1.5, 2.5
}

TEST_F(SchedulingTest, SequenceFollowsGameRealAndFrameWaits) {
    world.set_time_scale(2);
    s->start_routine(s->Sequence());
    EXPECT_EQ(s->trail, (std::vector<std::string>{"begin"})) << "runs up to its first wait at once";
    frames(59);  // 1.97 s of game time
    EXPECT_EQ(s->trail.size(), 1u);
    frames(1);
    EXPECT_EQ(s->trail.back(), "after 2 s");
    // One real second is 60 frames whatever the time scale.
    frames(59);
    EXPECT_EQ(s->trail.back(), "after 2 s");
    frames(1);
    EXPECT_EQ(s->trail.back(), "after 1 real s");
    frames(1);
    EXPECT_EQ(s->trail.back(), "next frame");
    // A sequence that has run to its end no longer counts as a routine.
    EXPECT_EQ(world.routine_count(), 0u);
}

TEST_F(SchedulingTest, SequencesStopOnDeactivationAndDestruction) {
    s->start_routine(s->Forever());
    frames(3);
    EXPECT_EQ(s->steps, 3);
    obj->set_active(false);
    frames(3);
    obj->set_active(true);
    frames(3);
    EXPECT_EQ(s->steps, 3) << "a stopped sequence does not come back on reactivation";

    s->start_routine(s->Forever());
    frames(2);
    destroy(obj);
    frames(2);
    EXPECT_EQ(world.routine_count(), 0u);
}

TEST_F(SchedulingTest, StopOneSequenceByHandle) {
    RoutineHandle a = s->start_routine(s->Forever());
    s->start_routine(s->Forever());
    frames(1);
    s->stop_routine(a);
    frames(2);
    // Both sequences step in the first frame, giving 2; after a is stopped the other adds one in
    // each of the next two.
    EXPECT_EQ(s->steps, 2 + 2);
    s->stop_all_routines();
    frames(2);
    EXPECT_EQ(s->steps, 4);
}

TEST_F(SchedulingTest, NestedSequenceRethrowsIntoTheAwaitingOne) {
    s->start_routine(s->Outer());
    // Inner waits 1 s and Outer another after the catch, so the trail is complete at 2 s, with 0.1
    // s to spare.
    game_seconds(2.1);
    EXPECT_EQ(s->trail,
              (std::vector<std::string>{"inner", "caught inner failed", "outer done"}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(SchedulingTest, UntilWaitsForItsCondition) {
    bool ready = false;
    // State comes in as parameters, which are copied into the coroutine's frame; captures would
    // stay in the lambda object and be lost if it died before the routine finished.
    auto body = [](Stepper* st, bool* flag) -> Routine {
        co_await until([flag] { return *flag; });
        st->trail.push_back("ready");
    };
    s->start_routine(body(s, &ready));
    frames(5);
    EXPECT_TRUE(s->trail.empty());
    ready = true;
    frames(1);
    EXPECT_EQ(s->trail, (std::vector<std::string>{"ready"}));
}

TEST_F(SchedulingTest, UntilReleasesWhatItsConditionOwns) {
    auto flag = std::make_shared<bool>(false);
    auto body = [](Stepper* st, std::shared_ptr<bool> f) -> Routine {
        auto ready = [f] { return *f; };
        co_await until(ready);
        st->trail.push_back("ready");
    };
    s->start_routine(body(s, flag));
    frames(2);
    *flag = true;
    frames(2);
    EXPECT_EQ(s->trail, (std::vector<std::string>{"ready"}));
    // The parameter, the lambda's capture and any copy that until keeps each hold a reference
    // while the routine lives. One left means only the test's own pointer remains; a leaked copy
    // would leave more.
    EXPECT_EQ(flag.use_count(), 1) << "every copy of the condition is freed exactly once";
}

TEST_F(SchedulingTest, FixedStepIsTwoHundredthsOfGameTime) {
    class FixedCounter : public Component {
    public:
        int n = 0;
        void fixed_update() override { ++n; }
    };
    auto* f = create_object("f")->add_component<FixedCounter>();
    world.set_time_scale(2);
    game_seconds(1.0);
    // One game second holds 1 / 0.02 = 50 steps whatever the time scale; the tolerance allows for
    // a step falling right at the end.
    EXPECT_NEAR(f->n, 50, 1);
    world.set_time_scale(0);
    frames(30);
    EXPECT_NEAR(f->n, 50, 1) << "no fixed steps while time stands still";
}

}  // namespace
