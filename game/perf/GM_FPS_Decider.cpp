/*
 * Samples the frame rate in a routine begun by start and turns the average into quality and ad
 * settings. The samples are summed in average_val, which is then divided by their number and
 * compared with thresholds fetched from the ads controller. A first run stores its average, while
 * later runs normally put the stored one back. decider_fps works from average_val alone, so the
 * field must hold the deciding value before the call.
 */
#include "game/perf/GM_FPS_Decider.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/storage/prefs.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/shared/PrefKeys.h"

void GM_FPS_Decider::start() {
    average_val = 0;
    start_routine(Probe());
}

// Fetched anew on each call, so a threshold changed while the probe was running still counts.
FpsThresholds GM_FPS_Decider::thresholds() {
    FpsThresholds T{};
    for (int i = 0; i < static_cast<int>(T.size()); ++i) T[i] = MainAdsManagerController::get_FPSValue(i);
    return T;
}

engine::Routine GM_FPS_Decider::Probe() {
    // Without samples there is no average to divide out.
    if (count_wait <= 0) {
        engine::debug_log("GM_FPS_Decider: count_wait is " + std::to_string(count_wait) + ", so no frame rate is measured");
        co_return;
    }
    const engine::World& w = engine::world();
    for (int i = 0; i < count_wait; ++i) {
        const int64_t frames = w.time().frame_count;
        const double real = w.time().unscaled_time;
        // The wait runs on game time but the rate is divided by unscaled time, so a changed time
        // scale alters how long a sample lasts, not what it measures.
        co_await engine::seconds(frequency);
        const double elapsed = w.time().unscaled_time - real;
        // Guards the division below. Leaving here stores nothing and applies no tier, so earlier
        // settings stay.
        if (elapsed <= 0) {
            engine::debug_log("GM_FPS_Decider: no real time passed during a sample, so no frame rate is measured");
            co_return;
        }
        // The default rounding mode sends halves to the even neighbour.
        average_val += static_cast<int>(std::nearbyint(double(w.time().frame_count - frames) / elapsed));
    }
    // Integer division drops the fraction: a sum of 297 over 10 samples gives 29.
    average_val /= count_wait;
    engine::debug_log("average_val" + std::to_string(average_val));

    const int stored = engine::prefs::get_int(PrefKeys::GM_FPS_D, 0);
    if (stored != 0) {
        // Later runs decide from the first run's measurement, unless the device is now below
        // the lowest threshold.
        if (average_val < thresholds()[0]) co_return;
        // With a lowest threshold of 12, a stored 30 and a new average of 22, the tier is chosen
        // for 30.
        average_val = stored;
        decider_fps();
        co_return;
    }
    engine::prefs::set_int(PrefKeys::GM_FPS_D, average_val);
    // Sent only while the analytics switch is on.
    if (const auto tier = tier_for(average_val, thresholds())) AnalyticsEvents::Send(tier->firstRunEvent);
    decider_fps();
}

void GM_FPS_Decider::decider_fps() {
    const auto tier = tier_for(average_val, thresholds());
    if (!tier) return;
    switch (tier->adPerformance) {
        case 0: on_veryLow(); break;
        case 1: on_Low(); break;
        case 2: on_Medium(); break;
        case 3: on_High(); break;
        case 4: on_veryHigh(); break;
        // The lowest tier's -1 ends up here: no ad call is made, but the quality level and
        // quality_check below are still set.
        default: break;
    }
    engine::set_quality_level(tier->qualityLevel);
    engine::prefs::set_int(PrefKeys::quality_check, tier->quality_check);
}

void GM_FPS_Decider::on_veryLow() { MainAdsManagerController::Check_AD_performance(0); }
void GM_FPS_Decider::on_Low() { MainAdsManagerController::Check_AD_performance(1); }
void GM_FPS_Decider::on_Medium() { MainAdsManagerController::Check_AD_performance(2); }
void GM_FPS_Decider::on_High() { MainAdsManagerController::Check_AD_performance(3); }
void GM_FPS_Decider::on_veryHigh() { MainAdsManagerController::Check_AD_performance(4); }
