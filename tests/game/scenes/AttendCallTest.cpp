// The emergency calls: the dialogue and the hang-ups on their times, then each member's
// hand-over — skip() for the first two, the instruction panel for the others.
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/missions/KR_GameManager.h"
#include "game/scenes/AttendCall1.h"
#include "game/scenes/AttendCall4.h"
#include "game/scenes/AttendCall5.h"
#include "game/scenes/AttendCall6.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/Shooting.h"
#include "support/test_world.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fixture for the call members. Each test puts a cut scene component on scene, gives it doctor and
// police, then adds a call member that gets first and second. AttendCall() starts the member, and
// the tests read the results back from these shared objects and from manager.
class AttendCallTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A controller holding what skip() and the panel steps touch, for City level 0.
        engine::Object* holder = engine::create_object("GameManager");
        // The holder is inactive before the controller is added and is never activated in these
        // tests, so KR_GameManager serves here only as a set of fields.
        holder->set_active(false);
        manager = holder->add_component<KR_GameManager>();
        // scene is still null at this point, so the panel and the vehicle camera are not created
        // under it. First and Second come after scene is set and become its children. Keep this
        // order: a panel inside the scene would be hidden along with it when skip() turns the
        // scene off.
        manager->InstructionPannel = hidden("InstructionPannel");
        manager->InstructionText =
            engine::create_object("InstructionText")->add_component<engine::Text>();
        // A marker rather than real content. A member that leaves the text alone still shows it at
        // the end, which is how AttendCall4 is told apart from the members that write
        // levelInstruction.
        manager->InstructionText->text = "set at level start";
        manager->VehicleCamera = hidden("VehicleCamera");
        manager->skipbutton = engine::create_object("skipbutton");
        manager->_ambulanceLevels.resize(1);
        manager->_ambulanceLevels[0].levelInstruction = "Drive to the crash.";
        // The members are given no controller, so it has to be in the static instance before any
        // call is answered.
        KR_GameManager::instance = manager;
        scene = engine::create_object("Scene");
        manager->_ambulanceLevels[0].CutScene = scene;
        manager->_ambulanceLevels[0].CallButton = engine::create_object("CallButton", scene);
        doctor = caller("DoctorMan");
        police = caller("PoliceMan");
        first = hidden("First");
        second = hidden("Second");
        frames(1);
    }
    // The static pointer outlives the fixture, so it is cleared to keep the next test from
    // reaching this test's controller.
    void TearDown() override { KR_GameManager::instance = nullptr; }

    engine::Object* hidden(const char* name) {
        engine::Object* o = engine::create_object(name, scene);
        o->set_active(false);
        return o;
    }
    engine::Object* caller(const char* name) {
        engine::Object* o = engine::create_object(name, scene);
        o->add_component<engine::Animator>();
        return o;
    }
    // Reads the animator's Call value, which the dialogue check expects to be 2 during the talk
    // and 3 after the hang-up.
    int call(engine::Object* who) const {
        return who->get_component<engine::Animator>()->get_integer("Call");
    }
    // Adds the member and fills in its two dialogue objects, so AttendCall() must come after this.
    // The doctor and the police are not set here: they belong to the cut scene component.
    template <typename Call> Call* answer_on(engine::Object* owner) {
        auto* c = owner->add_component<Call>();
        c->First = first;
        c->Second = second;
        return c;
    }

    KR_GameManager* manager = nullptr;
    engine::Object* scene = nullptr;
    engine::Object *doctor, *police, *first, *second;
};

// The dialogue every member shares, in game time from the answer.
void ExpectDialogue(const std::function<void(double)>& to,
                    const std::function<void(bool, bool, int, int)>& check) {
    // The arguments of check are First shown, Second shown, the doctor's Call and the police's
    // Call. At 0.01 s both people are already at 2 while no dialogue is on show yet.
    to(0.01);
    check(false, false, 2, 2);
    // Samples are taken 0.05 s after each step is due, so that the frame carrying the step has
    // run: First at 2 s, Second at 12 s.
    to(2.05);
    check(true, false, 2, 2);
    to(12.05);
    check(true, true, 2, 2);
    // At 22 s both dialogue objects go and the doctor's value changes. The police follow 2 s
    // later, so the two values must differ in between.
    to(22.05);
    check(false, false, 3, 2);
    to(24.05);
    check(false, false, 3, 3);
}

TEST_F(AttendCallTest, FirstMembersHandOverThroughSkip) {
    auto* cut = scene->add_component<CutScene1>();
    cut->DoctorMan = doctor;
    cut->PoliceMan = police;
    // The call component gets no link to this cut scene, so the instance is set by hand before the
    // call is answered.
    CutScene1::instance = cut;
    auto* c = answer_on<AttendCall1>(engine::create_object("Calls"));
    const double start = world.time().time;
    c->AttendCall();
    // Turns a time since the answer into the time still to run. After to(2.05), to(12.05) advances
    // about 10 s, and any overshoot of a frame is taken off the next wait instead of adding up.
    auto to = [&](double s) { game_seconds(start + s - world.time().time); };
    ExpectDialogue(to, [&](bool f, bool s, int d, int p) {
        EXPECT_EQ(first->active_self(), f);
        EXPECT_EQ(second->active_self(), s);
        EXPECT_EQ(call(doctor), d);
        EXPECT_EQ(call(police), p);
    });
    // The two samples bracket 27 s, when the doctor leaves. The instruction text is already in
    // place by then, although its panel is still hidden.
    to(26.95);
    EXPECT_TRUE(doctor->active_self());
    to(27.05);
    EXPECT_FALSE(doctor->active_self());
    EXPECT_EQ(manager->InstructionText->text, "Drive to the crash.");
    // Together with the next sample this brackets 29.4 s, which is 2.4 s after the doctor leaves.
    to(29.35);
    EXPECT_FALSE(manager->InstructionPannel->active_self());
    to(29.45); // skip(): the panel, the vehicle camera, the cut scene gone
    EXPECT_TRUE(manager->InstructionPannel->active_self());
    EXPECT_TRUE(manager->VehicleCamera->active_self());
    EXPECT_FALSE(scene->active_self());
    EXPECT_EQ(world.time().time_scale, 1);
    // TearDown clears only the controller's instance, so each test clears the cut scene instances
    // it has set.
    CutScene1::instance = nullptr;
}

TEST_F(AttendCallTest, LaterMembersShowThePanelFourSecondsAfterTheDoctorLeaves) {
    struct Member {
        const char* name;
        std::function<void()> answer;
        std::string text; // the instruction text once the panel shows
    };
    auto* four = scene->add_component<CutScene4>();
    four->DoctorMan = doctor;
    four->PoliceMan = police;
    CutScene4::instance = four;
    auto* five = scene->add_component<CutScene5>();
    five->DoctorMan = doctor;
    five->PoliceMan = police;
    CutScene5::instance = five;
    auto* shooting = scene->add_component<Shooting>();
    shooting->doctorMan = doctor;
    shooting->policeMan = police;
    // All three members sit on one object and share the same people and dialogue objects, so they
    // are answered one after another, each pass running to its panel before the next begins.
    engine::Object* calls = engine::create_object("Calls");
    auto* a4 = answer_on<AttendCall4>(calls);
    auto* a5 = answer_on<AttendCall5>(calls);
    auto* a6 = answer_on<AttendCall6>(calls);
    const Member members[] = {
        {"AttendCall4", [a4] { a4->AttendCall(); }, "set at level start"},
        {"AttendCall5", [a5] { a5->AttendCall(); }, "Drive to the crash."},
        {"AttendCall6", [a6] { a6->AttendCall(); }, "Drive to the crash."},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        // The previous pass ends with the panel shown, the doctor hidden and perhaps a new text.
        // All three are put back, or the checks below would see the last member's results.
        manager->InstructionText->text = "set at level start";
        manager->InstructionPannel->set_active(false);
        doctor->set_active(true);
        const double start = world.time().time;
        auto to = [&](double t) { game_seconds(start + t - world.time().time); };
        m.answer();
        to(26.95);
        EXPECT_TRUE(doctor->active_self());
        to(27.05);
        EXPECT_FALSE(doctor->active_self());
        // The doctor leaves at 27 s and the panel is due 4 s later, so these samples sit on either
        // side of 31 s.
        to(30.95);
        EXPECT_FALSE(manager->InstructionPannel->active_self());
        to(31.05);
        EXPECT_TRUE(manager->InstructionPannel->active_self());
        EXPECT_EQ(manager->InstructionText->text, m.text);
        EXPECT_TRUE(scene->active_self()); // no skip: the cut scene stays until play
    }
    CutScene4::instance = nullptr;
    CutScene5::instance = nullptr;
}

TEST_F(AttendCallTest, ShootingCallEndsWithItsComponent) {
    auto* shooting = scene->add_component<Shooting>();
    shooting->doctorMan = doctor;
    shooting->policeMan = police;
    auto* c = answer_on<AttendCall6>(engine::create_object("Calls"));
    c->AttendCall();
    // At 5 s First has been shown, at 2 s, and Second is not due until 12 s.
    game_seconds(5);
    c->set_enabled(false);
    // Runs to 45 s, past the 31 s at which the panel would have come. First stays as it was, since
    // disabling stops the later steps but does not undo the earlier ones.
    game_seconds(40);
    EXPECT_TRUE(first->active_self());
    EXPECT_FALSE(second->active_self());
    EXPECT_FALSE(manager->InstructionPannel->active_self());
}

} // namespace
