// The frame-rate probe on the main menu: it samples frames drawn per real second for about ten
// seconds, keeps the first run's average in "GM_FPS_D" and picks a performance tier from it,
// which sets the graphics quality level, the stored "quality_check" and the ad switches.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/perf/PerformanceTier.h"

class GM_FPS_Decider : public engine::Component {
public:
    double frequency = 1;  // seconds of game time per sample
    int count_wait = 10;   // samples
    int average_val = 0;

    void start() override;

    // The tier decision for the current average_val: its ad-performance call, then the
    // quality level, then "quality_check".
    void decider_fps();
    void on_veryLow();
    void on_Low();
    void on_Medium();
    void on_High();
    void on_veryHigh();

private:
    engine::Routine Probe();
    static FpsThresholds thresholds();
};
