// The finish pose: whatever the seed, one of the four poses, and over many seeds every one.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/stunt/EndPointCheck.h"

namespace {

TEST(EndPointCheckTest, TheFinishPoseIsAlwaysOneToFour) {
    std::set<int> seen;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::seed_random(seed);
        for (int draw = 0; draw < 5; ++draw) {
            const int pose = EndPointCheck::FinishPose();
            ASSERT_GE(pose, 1) << "seed " << seed;
            ASSERT_LE(pose, 4) << "seed " << seed;
            seen.insert(pose);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
