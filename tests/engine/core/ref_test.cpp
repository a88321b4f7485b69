// Handles and components that are not there: a handle kept from one world is null in the next,
// even where the new world reuses its slot, and a required component that is missing is an
// error the hook guard logs, never a crash.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class Wheel : public Component {
public:
    int turns = 7;
};

class Horn : public Component {};

}  // namespace

TEST(RefAcrossWorlds, AHandleFromAnEarlierWorldIsNullInANewOne) {
    Ref<Object> old_object;
    Ref<Wheel> old_wheel;
    {
        World first;
        Object* car = first.create_object("Car");
        old_object = car;
        old_wheel = car->add_component<Wheel>();
        ASSERT_EQ(old_wheel->turns, 7);
    }
    World second;
    Object* lamp = second.create_object("Lamp");
    Horn* horn = lamp->add_component<Horn>();
    // The new world hands out the same slots and generations the old handles hold.
    ASSERT_EQ(lamp->slot_index(), 0u);
    ASSERT_EQ(horn->slot_index(), 1u);
    EXPECT_EQ(old_object, nullptr);
    EXPECT_EQ(old_wheel, nullptr);
    EXPECT_THROW(old_wheel->turns, MissingReference);
    // Handles made in the new world resolve as ever.
    EXPECT_EQ(Ref<Object>(lamp).get(), lamp);
    EXPECT_EQ(Ref<Horn>(horn).get(), horn);
}

namespace {

class Driver : public Component {
public:
    int frames = 0;
    void update() override {
        ++frames;
        require_component<Horn>();
    }
};

class MissingComponentTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(MissingComponentTest, IsAnErrorNamingObjectAndComponentAndTheFrameGoesOn) {
    Object* car = create_object("Car");
    Driver* driver = car->add_component<Driver>();
    car->add_component<Wheel>();
    EXPECT_EQ(car->require_component<Wheel>().turns, 7);
    frames(2);
    EXPECT_EQ(driver->frames, 2) << "the hook runs again next frame";
    ASSERT_EQ(errors().size(), 2u);
    const std::string error = errors()[0];
    EXPECT_NE(error.find("MissingComponent: \"Car\" has no "), std::string::npos) << error;
    EXPECT_TRUE(error.ends_with("Horn")) << error;
    EXPECT_NE(error.find("Driver) update"), std::string::npos) << "the guard names the caller";
}
