/*
 * Runs StillCasters through made-up frames and checks when its kept depth has to be drawn again. A
 * frame goes in a fixed order: begin_frame, then still for the casters present, then changed,
 * which judges the still set gathered so far along with the sun's matrix and the map size. State
 * carries over from one frame to the next, so the tests first repeat equal frames until the
 * casters settle and then alter something.
 */
#include "render/still_casters.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using render::StillCasters;

const glm::mat4 kAt0(1);
const glm::mat4 kAt1 = glm::translate(glm::mat4(1), {1, 0, 0});
// No real view, just a matrix that differs from the other sun used below.
const glm::mat4 kSun(2);
const int kA = 0, kB = 0;        // two casters, told apart by address
const int kBox = 0, kSphere = 0; // their shapes

// A frame with caster A at `a` (none when null) and B still at the origin; true when the
// kept depth must be drawn again.
struct Frame {
    StillCasters& casters;
    bool a_still = false, b_still = false;
    bool run(const glm::mat4* a, const glm::mat4& sun = kSun, int size = 1024) {
        casters.begin_frame();
        // With a null `a` the call is skipped, which is how a caster goes missing from a frame.
        a_still = a && casters.still(&kA, &kBox, *a);
        b_still = casters.still(&kB, &kSphere, kAt0);
        return casters.changed(sun, size);
    }
};

TEST(StillCasters, ACasterIsStillAfterKeepingItsPlaceAndTheDepthIsKeptWhileNothingChanges) {
    StillCasters casters;
    Frame f{casters};
    EXPECT_TRUE(f.run(&kAt0)); // nothing drawn yet
    // With kStillFrames at 3, say, frames 2 and 3 would still count up and frame 4 would be the
    // first to report the casters as still. The set stays empty until then, so nothing needs
    // drawing.
    for (int i = 1; i < StillCasters::kStillFrames; ++i) {
        EXPECT_FALSE(f.run(&kAt0));
        EXPECT_FALSE(f.a_still);
    }
    EXPECT_TRUE(f.run(&kAt0)); // both join the still set
    EXPECT_TRUE(f.a_still);
    EXPECT_TRUE(f.b_still);
    EXPECT_FALSE(f.run(&kAt0));
    EXPECT_FALSE(f.run(&kAt0));
}

TEST(StillCasters, TheKeptDepthIsRedrawnWhenAStillCasterMovesGoesOrTheSunsViewChanges) {
    const struct {
        const char* what;
        bool a_there;
        glm::mat4 a, sun;
        int size;
        bool a_still;
    } cases[] = {
        {"moved", true, kAt1, kSun, 1024, false},
        {"gone", false, kAt0, kSun, 1024, false},
        {"the sun's view moved", true, kAt0, glm::mat4(3), 1024, true},
        {"the map's size changed", true, kAt0, kSun, 2048, true},
    };
    for (const auto& c : cases) {
        StillCasters casters;
        Frame f{casters};
        // One run more than kStillFrames: the last one lets both casters join and draws them, so
        // the next frame is quiet.
        for (int i = 0; i <= StillCasters::kStillFrames; ++i)
            f.run(&kAt0);
        ASSERT_FALSE(f.run(&kAt0)) << c.what;
        EXPECT_TRUE(f.run(c.a_there ? &c.a : nullptr, c.sun, c.size)) << c.what;
        EXPECT_EQ(f.a_still, c.a_still) << c.what;
        EXPECT_TRUE(f.b_still) << c.what;
        // The same altered input again: the still set, sun and size now match what was last drawn.
        EXPECT_FALSE(f.run(c.a_there ? &c.a : nullptr, c.sun, c.size)) << c.what << ": drawn once";
    }
}

TEST(StillCasters, ACasterThatCameBackOrMovedCountsItsStillFramesAfresh) {
    StillCasters casters;
    Frame f{casters};
    for (int i = 0; i <= StillCasters::kStillFrames; ++i)
        f.run(&kAt0);
    f.run(nullptr);
    f.run(&kAt0);
    // A single missed frame drops the count, even though the caster returns to the same place.
    EXPECT_FALSE(f.a_still);
    for (int i = 0; i <= StillCasters::kStillFrames; ++i)
        f.run(&kAt0);
    ASSERT_TRUE(f.a_still);
    f.run(&kAt1);
    EXPECT_FALSE(f.a_still);
}

TEST(StillCasters, AForgottenDepthIsDrawnAgain) {
    StillCasters casters;
    Frame f{casters};
    for (int i = 0; i <= StillCasters::kStillFrames + 1; ++i)
        f.run(&kAt0);
    ASSERT_FALSE(f.run(&kAt0));
    // Casters, sun and size all stay the same, so only this call can cause the redraw.
    casters.forget_drawn();
    EXPECT_TRUE(f.run(&kAt0));
}

} // namespace
