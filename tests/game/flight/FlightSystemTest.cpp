// The flight model on a real rigid body: at rest with the stick centred and the move button
// released, the hold-to-move speed, stick steering that dies away, and simplified handling.
#include "game/flight/FlightSystem.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/flight/FlyInputDisable.h"
#include "game/flight/PlayerController.h"
#include "game/flight/VT_FlyingCarController.h"
#include "support/test_world.h"

namespace {

// Flies a box body with the flight model through real physics steps and measures its velocity and
// rotation. The move button goes through the switcher, which knows the craft and its flying speed;
// the stick goes through the input axes, with PlayerController linked to the model. Input reaches
// the model only when a frame runs, so each test sets it, lets the world advance and then reads
// the results.
class FlightSystemTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::install_physics(world);
        // The links between body, model, input and switcher are all set inside the build bracket,
        // before any frame runs.
        world.begin_build();
        // The flying body as its template builds it: a weightless box steered by the model.
        craft = engine::create_object("FlyingAmbulance");
        craft->transform().set_position({0, 50, 0});
        craft->transform().set_rotation(engine::quat_euler(0, 30, 0));
        auto* rb = craft->add_component<engine::Rigidbody>();
        // Without gravity and with rotation frozen, physics alone neither pulls the box down nor
        // spins it, so the height and heading seen in the tests are the model's doing.
        rb->use_gravity = false;
        rb->constraints = engine::freeze_rotation;
        craft->add_component<engine::BoxCollider>()->set_size({2, 2, 5});
        auto* model = craft->add_component<FlightSystem>();
        craft->add_component<PlayerController>()->flight = model;
        switcher = engine::create_object("FlyController")->add_component<VT_FlyingCarController>();
        switcher->MianFlyingAmbulance = craft;
        // The expected speeds below follow from this 20: it is the base speed while the button is
        // held, and the craft settles at twice as much.
        switcher->flyingspeed = 20;
        world.end_build();
        flight = craft->get_component<FlightSystem>();
        body = craft->get_component<engine::Rigidbody>();
    }
    double speed() const { return engine::magnitude(body->velocity()); }

    engine::Object* craft = nullptr;
    VT_FlyingCarController* switcher = nullptr;
    FlightSystem* flight = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(FlightSystemTest, CentredStickAndReleasedButtonComeToAStandstillHoldingTheHeading) {
    // The heading is the 30 degree turn from SetUp, which has to survive the whole slowdown.
    const engine::Quat heading = craft->transform().rotation();
    frames(2);
    EXPECT_EQ(flight->Speed, 0) << "the released button takes the base speed away";
    EXPECT_GT(speed(), 5) << "the added speed still carries the craft at first";
    // Speed drops to 0 at once, but MoveSpeed fades gradually, so the craft needs these seconds to
    // come to rest.
    game_seconds(12);
    EXPECT_NEAR(flight->MoveSpeed, 0, 1e-3);
    EXPECT_NEAR(speed(), 0, 1e-3);
    EXPECT_NEAR(engine::quat_angle(craft->transform().rotation(), heading), 0, 1e-6);
    EXPECT_NEAR(craft->transform().position().y, 50, 1e-6) << "it hangs in the air";
}

TEST_F(FlightSystemTest, HoldingTheMoveButtonTendsToTwiceTheFlyingSpeedAlongTheNose) {
    switcher->move_forward(true);
    frames(1);
    EXPECT_EQ(flight->Speed, 20);
    // The speed approaches 40 step by step, hence the long wait and the tolerance of 0.1.
    game_seconds(20);
    EXPECT_NEAR(speed(), 40, 0.1);
    // The direction of travel is turned into a rotation and compared with the craft's own, which
    // would reveal a sideways drift that the speed alone hides.
    EXPECT_NEAR(engine::quat_angle(engine::quat_look_rotation(body->velocity()), craft->transform().rotation()), 0,
                1e-3);

    switcher->move_forward(false);
    frames(1);
    EXPECT_EQ(flight->Speed, 0) << "released on the next frame";
}

TEST_F(FlightSystemTest, HidingTheMoveButtonReleasesIt) {
    world.begin_build();
    engine::Object* move_button = engine::create_object("MoveButton");
    move_button->add_component<FlyInputDisable>()->flyController = switcher;
    world.end_build();
    switcher->move_forward(true);
    frames(1);
    move_button->set_active(false);
    // The button is let go in the moment it is hidden, with no frame in between; the model's Speed
    // follows on the next frame.
    EXPECT_FALSE(switcher->ismoving);
    frames(1);
    EXPECT_EQ(flight->Speed, 0);
}

TEST_F(FlightSystemTest, StickSteersAndTheOrientationHoldsOnceItIsCentred) {
    switcher->move_forward(true);
    engine::set_axis("Mouse X", 1);
    engine::set_axis("Mouse Y", 0.5);
    // No frame has run since the axes were set, so this is still the starting rotation.
    const engine::Quat before = craft->transform().rotation();
    game_seconds(1);
    EXPECT_GT(flight->roll, 0);
    EXPECT_GT(flight->pitch, 0);
    EXPECT_GT(flight->yaw, 0);
    EXPECT_GT(flight->MoveSpeed, 20) << "pushing up adds speed towards the maximum";
    EXPECT_GT(engine::quat_angle(craft->transform().rotation(), before), 5);

    engine::set_axis("Mouse X", 0);
    engine::set_axis("Mouse Y", 0);
    // Roll, pitch and yaw die away over time. Afterwards two readings one second apart are
    // compared, not the starting rotation, because the craft keeps the heading it was steered to.
    game_seconds(15);
    const engine::Quat settled = craft->transform().rotation();
    game_seconds(1);
    EXPECT_LT(engine::quat_angle(craft->transform().rotation(), settled), 0.01);
}

TEST_F(FlightSystemTest, SimplifiedHandlingWidensThePitchLimitAndEasesTheVelocity) {
    // Expected results of one 0.02 second step from rest with a base speed of 20. Direct handling
    // takes the full 20 at once; simplified handling covers 0.02 * 5 = 0.1 of the way, which gives
    // 2.
    const struct {
        bool simple;
        double first_step_speed;
        double pitch_limit;
    } cases[] = {{false, 20, 1}, {true, 20 * 0.02 * 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simple ? "simplified" : "direct");
        craft->get_component<PlayerController>()->SimpleControl = c.simple;
        flight->MoveSpeed = 0;
        body->set_velocity(engine::Vec3(0));
        world.step(0.02);  // the input runs once, after this frame's step
        // The step above was there to let the input apply SimpleControl. Any speed it left is
        // cleared so that the measured step starts from rest.
        flight->MoveSpeed = 0;
        body->set_velocity(engine::Vec3(0));
        // Speed is set by hand because the move button is not held. The flight step uses it before
        // the input of the same frame takes it away again.
        flight->Speed = 20;
        world.step(0.02);
        EXPECT_NEAR(speed(), c.first_step_speed, 1e-6);
        EXPECT_EQ(flight->LimitAxisControl.y, c.pitch_limit);
        // Puts the limit back to 1, so a 2 in the simplified case comes from the handling and not
        // from a leftover.
        flight->LimitAxisControl.y = 1;
    }
}

}  // namespace
