/*
 * Tests the average against the thresholds in order and returns the first tier that fits: with 12,
 * 22, 27, 18, 18 an average of 22 gives Low and 28 gives veryHigh.
 */
#include "game/perf/PerformanceTier.h"

std::optional<PerformanceTier> tier_for(int avg, const FpsThresholds& T) {
    if (avg < T[0]) return PerformanceTier{"lowest", 0, 0, -1, "APPQUIT_Quit"};
    if (avg < T[1]) return PerformanceTier{"veryLow", 0, 1, 0, "APPQUIT_VSM"};
    if (avg <= T[2]) return PerformanceTier{"Low", 1, 2, 1, "APPQUIT_SM"};
    if (T[2] <= avg && avg <= T[3]) return PerformanceTier{"Medium", 2, 3, 2, "APPQUIT_MM"};
    if (T[3] <= avg && avg <= T[4]) return PerformanceTier{"High", 3, 4, 3, "APPQUIT_HH"};
    if (avg >= T[4]) return PerformanceTier{"veryHigh", 3, 5, 4, "APPQUIT_VHH"};
    return std::nullopt;
}
