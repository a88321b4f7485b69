// Handles across worlds: a handle kept from one world is null in the next, even where the
// new world reuses the very slot and generation for an object of another type.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"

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
