// Easing curves: the usual in / out / in-out families over t in 0..1, each 0 at 0 and 1 at
// 1; back overshoots, elastic rings and bounce bounces.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    linear,
    in_quad, out_quad, in_out_quad,
    in_cubic, out_cubic, in_out_cubic,
    in_sine, out_sine, in_out_sine,
    in_back, out_back, in_out_back,
    in_elastic, out_elastic, in_out_elastic,
    in_bounce, out_bounce, in_out_bounce,
};

// The curve at t, t clamped to 0..1.
double ease(Ease curve, double t);
// By the name scene data uses ("easeInOutBack", "linear", "easeOutBounce", ...).
std::optional<Ease> ease_by_name(std::string_view name);

}  // namespace engine
