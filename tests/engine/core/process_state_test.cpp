// The process state: every piece that joined is put back by one call, and a single instance
// is among them.
#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

int counter = 5;
const ProcessState counter_state([] { counter = 0; });

class Siren : public Component {
public:
    static inline Instance<Siren> instance;
    void awake() override { instance = this; }
};

}  // namespace

TEST(ProcessState, OneCallPutsBackEveryPieceThatJoined) {
    counter = 9;
    World world;
    world.create_object("Siren")->add_component<Siren>();
    ASSERT_NE(Siren::instance, nullptr);
    reset_process_state();
    EXPECT_EQ(counter, 0);
    // The object is still alive: only the instance handle was cleared.
    EXPECT_EQ(Siren::instance, nullptr);
    EXPECT_NE(world.objects().size(), 0u);
}
