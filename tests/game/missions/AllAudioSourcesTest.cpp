// A vehicle's sound holder is its child "All Audio Sources", when it has one.
#include "game/missions/AllAudioSources.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

class AllAudioSourcesTest : public testing_support::WorldTest {};

TEST_F(AllAudioSourcesTest, FindsTheSoundHolderChild) {
    engine::Object* car = engine::create_object("Car");
    engine::create_object("Body", car);
    engine::Object* sounds = engine::create_object("All Audio Sources", car);
    auto* holder = car->add_component<AllAudioSources>();
    engine::Object* bare = engine::create_object("Bare");
    engine::create_object("Body", bare);
    auto* none = bare->add_component<AllAudioSources>();
    frames(1);
    EXPECT_EQ(holder->source.get(), sounds);
    EXPECT_EQ(none->source, nullptr);
}

}  // namespace
