// The six performance tiers and the test that picks one from a measured frame rate. The tests
// are made in table order, each only when the ones above it failed, so with the built-in
// thresholds (12, 22, 27, 18, 18) Medium and High are never reached.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct PerformanceTier {
    std::string_view name;
    int qualityLevel;      // the engine's graphics quality level
    int quality_check;     // the stored tier
    int adPerformance;     // the ad-performance index, or -1 for no ad-performance call
    std::string_view firstRunEvent;
};

// T(0) to T(4), the frame-rate thresholds.
using FpsThresholds = std::array<int, 5>;

// The tier for the average frame rate `avg`, or none when no test holds.
std::optional<PerformanceTier> tier_for(int avg, const FpsThresholds& T);
