// The flight stick drives its axes only while shown: hidden, a held stick lets go and stays
// unbound, so the driving axes are left to the other controls.
#include "game/flight/JoystickBindingOnOff.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "support/test_world.h"

namespace {

class JoystickBindingOnOffTest : public testing_support::WorldTest {};

TEST_F(JoystickBindingOnOffTest, BindingFollowsVisibility) {
    engine::Object* controls = engine::create_object("FlyControls");
    auto* stick = controls->add_component<engine::Joystick>();
    stick->horizontal_axis = "Mouse X";
    controls->add_component<JoystickBindingOnOff>();
    stick->drag({1, 0});
    EXPECT_EQ(engine::get_axis("Mouse X"), 1);

    controls->set_active(false);
    EXPECT_FALSE(stick->binding_enabled());
    EXPECT_EQ(engine::get_axis("Mouse X"), 0);
    engine::set_axis("Mouse X", 0.5);  // the camera drag area still reaches the axis
    EXPECT_EQ(engine::get_axis("Mouse X"), 0.5);

    controls->set_active(true);
    EXPECT_TRUE(stick->binding_enabled());
}

}  // namespace
