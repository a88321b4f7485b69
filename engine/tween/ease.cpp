// Easing curves in the common closed forms, so content tuned elsewhere moves the same here.
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Size of the back overshoot: in_back dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal steepness meet at height 1. Because n equals d squared, the first
// reaches 1 exactly at t = 1/d; changing either constant alone opens jumps at the joins. The tests
// must stay in ascending order.
double out_bounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the arc on its lowest point. For t = 0.5 the offset is about -0.045, giving
        // 0.015625 + 0.75 = 0.765625.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace

double ease(Ease curve, double t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    switch (curve) {
        case Ease::linear: return t;
        case Ease::in_quad: return t * t;
        case Ease::out_quad: return 1 - (1 - t) * (1 - t);
        // The second half mirrors the first: t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875, and t =
        // 0.25 gives 0.125.
        case Ease::in_out_quad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::in_cubic: return t * t * t;
        case Ease::out_cubic: return 1 - std::pow(1 - t, 3);
        case Ease::in_out_cubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::in_sine: return 1 - std::cos(t * kPi / 2);
        case Ease::out_sine: return std::sin(t * kPi / 2);
        case Ease::in_out_sine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::in_back: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::out_back:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::in_out_back:
            return t < 0.5 ? std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case Ease::in_elastic:
            // The formula alone gives about -0.0005 at t = 0, so the ends are returned exactly.
            if (t == 0 || t == 1) return t;
            return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * kPi / 3));
        case Ease::out_elastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * (2 * kPi / 3)) + 1;
        case Ease::in_out_elastic: {
            if (t == 0 || t == 1) return t;
            // Both halves share this sine. At t = 0.5 its angle is -90 degrees, so s is -1 and
            // either branch gives 0.5.
            const double s = std::sin((20 * t - 11.125) * (2 * kPi / 4.5));
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * s) / 2 : std::pow(2, -20 * t + 10) * s / 2 + 1;
        }
        case Ease::in_bounce: return 1 - out_bounce(1 - t);
        case Ease::out_bounce: return out_bounce(t);
        case Ease::in_out_bounce:
            return t < 0.5 ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator; it then moves linearly.
    return t;
}

// Matches the whole name, case included; an unknown name gives nullopt. A new curve needs a row
// here as well as a case in ease().
std::optional<Ease> ease_by_name(std::string_view name) {
    static const std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::linear},
        {"easeInQuad", Ease::in_quad}, {"easeOutQuad", Ease::out_quad},
        {"easeInOutQuad", Ease::in_out_quad},
        {"easeInCubic", Ease::in_cubic}, {"easeOutCubic", Ease::out_cubic},
        {"easeInOutCubic", Ease::in_out_cubic},
        {"easeInSine", Ease::in_sine}, {"easeOutSine", Ease::out_sine},
        {"easeInOutSine", Ease::in_out_sine},
        {"easeInBack", Ease::in_back}, {"easeOutBack", Ease::out_back},
        {"easeInOutBack", Ease::in_out_back},
        {"easeInElastic", Ease::in_elastic}, {"easeOutElastic", Ease::out_elastic},
        {"easeInOutElastic", Ease::in_out_elastic},
        {"easeInBounce", Ease::in_bounce}, {"easeOutBounce", Ease::out_bounce},
        {"easeInOutBounce", Ease::in_out_bounce},
    };
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
