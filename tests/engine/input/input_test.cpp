// Virtual axes and keys, and the on-screen controls that write them.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_pad.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class InputTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // The base class has to set up first, because install_input is then given the world.
        WorldTest::SetUp();
        install_input(world);
    }
    template <typename T>
    T* control(const std::string& name) {
        return create_object(name)->add_component<T>();
    }
};

// Reads the keys in its update, as game code does.
class KeyProbe : public Component {
public:
    // One entry per update, three characters each: "d" for pressed this frame, "h" for held, "u"
    // for released this frame, with "-" where it does not apply.
    std::vector<std::string> seen;
    void update() override {
        seen.push_back(std::string(get_key_down("escape") ? "d" : "-") +
                       (get_key("escape") ? "h" : "-") + (get_key_up("escape") ? "u" : "-"));
    }
};

TEST_F(InputTest, AxesReadWhatWasWrittenAndZeroOtherwise) {
    EXPECT_EQ(get_axis("Horizontal"), 0);
    set_axis("Horizontal", 0.5);
    // Axes are not limited to -1 to 1: the -2 is read back unchanged.
    set_axis("Mouse X", -2);
    EXPECT_EQ(get_axis("Horizontal"), 0.5);
    EXPECT_EQ(get_axis("Mouse X"), -2);
    EXPECT_EQ(get_axis("Mouse Y"), 0);
    reset_input();
    EXPECT_EQ(get_axis("Horizontal"), 0);
}

TEST_F(InputTest, KeyDownAndUpLastOneFrame) {
    auto* probe = create_object("Probe")->add_component<KeyProbe>();
    frames(1);
    set_key("escape", true);
    frames(3);
    set_key("escape", false);
    frames(2);
    // Pressed and released between two frames: down and up in the next, held in neither.
    set_key("escape", true);
    set_key("escape", false);
    frames(2);
    // One entry before the press, three while held, two after the release and two for the quick
    // tap, 8 in all. The tap gives "d-u" because both edges are kept for the next frame although
    // the key is no longer down.
    const std::vector<std::string> expected = {"---", "dh-", "-h-", "-h-",
                                               "--u", "---", "d-u", "---"};
    EXPECT_EQ(probe->seen, expected);
}

TEST_F(InputTest, EveryWorldStartsWithCleanInput) {
    // The axis and key are left set on purpose. The next test looks for what remains of them, so
    // it shows something just when both run in this order in one process.
    set_axis("Vertical", 1);
    set_key("escape", true);
    EXPECT_TRUE(get_key("escape"));
}

TEST_F(InputTest, EveryWorldStartsWithCleanInputSecondRun) {
    EXPECT_EQ(get_axis("Vertical"), 0);
    EXPECT_FALSE(get_key("escape"));
}

TEST_F(InputTest, JoystickWritesWhileBoundAndLeavesTheAxesAloneOtherwise) {
    auto* stick = control<Joystick>("MoveJoystick");
    // This drag has length 0.5 and is written unchanged. The next has length 5 and is divided by
    // it, which keeps its direction: 3/5 and 4/5.
    stick->drag({0.3, 0.4});
    EXPECT_EQ(get_axis("Horizontal"), 0.3);
    EXPECT_EQ(get_axis("Vertical"), 0.4);
    stick->drag({3, 4});  // cut to length 1
    EXPECT_NEAR(get_axis("Horizontal"), 0.6, 1e-12);
    EXPECT_NEAR(get_axis("Vertical"), 0.8, 1e-12);
    // Unbinding sets the axes back to zero at once, and later drags do not write until the stick
    // is bound again.
    stick->set_binding_enabled(false);
    EXPECT_EQ(get_axis("Vertical"), 0);
    stick->drag({0, 1});
    EXPECT_EQ(get_axis("Vertical"), 0);
    // The keyboard (or the runner) still reaches the axis while the stick is unbound.
    set_axis("Vertical", 1);
    // Letting go of an unbound stick must not write zero, or it would wipe out the value that
    // another source put on the axis.
    stick->release();
    EXPECT_EQ(get_axis("Vertical"), 1);
    stick->drag({0, -1});
    // The stick remembers a drag made while unbound, and binding it writes that position without a
    // new drag.
    stick->set_binding_enabled(true);
    EXPECT_EQ(get_axis("Vertical"), -1);
    stick->object().set_active(false);  // hiding the stick lets go
    EXPECT_EQ(get_axis("Vertical"), 0);
}

TEST_F(InputTest, TouchButtonHoldsItsAxisAndKeyWhileHeldAndBound) {
    auto* up = control<TouchButton>("FlyUp");
    up->axis = "UpDown";
    up->axis_value = 1;
    up->key = "space";
    up->press();
    EXPECT_EQ(get_axis("UpDown"), 1);
    EXPECT_TRUE(get_key("space"));
    // Unbinding lets go of the axis and key but not of the button itself, which stays held;
    // binding it again restores both without a second press.
    up->set_binding_enabled(false);
    EXPECT_EQ(get_axis("UpDown"), 0);
    EXPECT_FALSE(get_key("space"));
    up->set_binding_enabled(true);
    EXPECT_EQ(get_axis("UpDown"), 1);
    up->release();
    EXPECT_EQ(get_axis("UpDown"), 0);
    EXPECT_FALSE(up->is_held());
    up->press();
    // Disabling a held button clears its axis too, so that the control cannot stay stuck on.
    up->set_enabled(false);
    EXPECT_EQ(get_axis("UpDown"), 0);
    up->press();  // a disabled button does nothing
    EXPECT_EQ(get_axis("UpDown"), 0);
}

TEST_F(InputTest, TouchPadDragLastsOneFrame) {
    auto* pad = control<TouchPad>("TouchPad");
    frames(1);
    pad->drag({10, -20});
    // The drag is scaled by a tenth and keeps its sign: 10 becomes 1 and -20 becomes -2. It can be
    // read at once, before a frame has run.
    EXPECT_EQ(get_axis("Mouse X"), 1);
    EXPECT_EQ(get_axis("Mouse Y"), -2);
    frames(1);  // the frame that reads the drag
    EXPECT_EQ(get_axis("Mouse X"), 1);
    // The value must outlive the frame that reads it and be gone after the next, or a finished
    // drag would go on turning the view.
    frames(1);
    EXPECT_EQ(get_axis("Mouse X"), 0);
    EXPECT_EQ(get_axis("Mouse Y"), 0);
    pad->set_binding_enabled(false);
    pad->drag({10, 10});
    EXPECT_EQ(get_axis("Mouse X"), 0);
}

}  // namespace
