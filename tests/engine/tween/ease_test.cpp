// Easing curves against values worked out by hand from their closed forms.
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

// Checks the easing functions in two ways: single points against a table, and properties that hold
// for whole groups of curves. Each table row names a curve, a time and the value expected there,
// and one test runs through all rows. The other tests need no worked values: they check both ends,
// the symmetry of the in-out curves, and the lookup from a scene data name to a curve.
struct Case {
    Ease curve;
    double t;
    double expected;
};

// The bounce rows build on each other: out_bounce(0.5) is 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 =
// 0.765625, in_bounce(0.5) is 1 minus that, 0.234375, and in_out_bounce(0.25) is half of that,
// 0.1171875.
const Case kCases[] = {
    {Ease::linear, 0.25, 0.25},
    {Ease::in_quad, 0.5, 0.25},
    {Ease::out_quad, 0.5, 0.75},
    {Ease::in_out_quad, 0.25, 0.125},
    {Ease::in_out_quad, 0.75, 0.875},
    {Ease::in_cubic, 0.5, 0.125},
    {Ease::out_cubic, 0.5, 0.875},
    {Ease::in_out_cubic, 0.25, 0.0625},
    {Ease::in_sine, 0.5, 0.2928932},
    {Ease::out_sine, 0.5, 0.7071068},
    {Ease::in_out_sine, 0.25, 0.1464466},
    {Ease::in_back, 0.5, -0.0876975},
    {Ease::out_back, 0.5, 1.0876975},
    {Ease::in_out_back, 0.0, 0.0},
    {Ease::in_out_back, 0.25, -0.0996818},
    {Ease::in_out_back, 0.5, 0.5},
    {Ease::in_out_back, 0.75, 1.0996818},
    {Ease::in_out_back, 1.0, 1.0},
    {Ease::out_bounce, 1 / 2.75, 1.0},
    {Ease::out_bounce, 0.5, 0.765625},
    {Ease::in_bounce, 0.5, 0.234375},
    {Ease::in_out_bounce, 0.25, 0.1171875},
    {Ease::in_out_bounce, 0.75, 0.8828125},
    {Ease::out_elastic, 0.5, 1.015625},
    {Ease::in_elastic, 0.5, -0.015625},
    // Clamped outside 0..1.
    {Ease::in_out_back, -1, 0},
    {Ease::out_bounce, 2, 1},
};

// Kept by hand: a curve left out here is not checked at its ends. in_out_elastic has no row in
// kCases, so only this list and the symmetry test cover it.
const Ease kAll[] = {
    Ease::linear,      Ease::in_quad,     Ease::out_quad,       Ease::in_out_quad,
    Ease::in_cubic,    Ease::out_cubic,   Ease::in_out_cubic,   Ease::in_sine,
    Ease::out_sine,    Ease::in_out_sine, Ease::in_back,        Ease::out_back,
    Ease::in_out_back, Ease::in_elastic,  Ease::out_elastic,    Ease::in_out_elastic,
    Ease::in_bounce,   Ease::out_bounce,  Ease::in_out_bounce,
};

}  // namespace

TEST(Ease, CurvesMatchKnownValues) {
    for (const Case& c : kCases)
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-6)
            << "curve " << static_cast<int>(c.curve) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-12) << static_cast<int>(e);
        EXPECT_NEAR(ease(e, 1), 1, 1e-12) << static_cast<int>(e);
    }
}

// Point symmetry about (0.5, 0.5) means f(t) + f(1 - t) = 1. For in_out_quad at 0.1 that is 0.02 +
// 0.98.
TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::in_out_quad, Ease::in_out_cubic, Ease::in_out_sine, Ease::in_out_back,
                   Ease::in_out_elastic, Ease::in_out_bounce})
        for (double t : {0.1, 0.3, 0.45})
            EXPECT_NEAR(ease(e, t) + ease(e, 1 - t), 1, 1e-9) << static_cast<int>(e) << " at " << t;
}

TEST(Ease, NamesOfSceneData) {
    EXPECT_EQ(ease_by_name("easeInOutBack"), Ease::in_out_back);
    EXPECT_EQ(ease_by_name("easeOutBounce"), Ease::out_bounce);
    EXPECT_EQ(ease_by_name("linear"), Ease::linear);
    // An unknown name gives an empty result, not a default curve.
    EXPECT_FALSE(ease_by_name("easeSideways").has_value());
}
