// Notices when the body the bot moves makes no headway: it has stayed within `radius` of
// where it stood `patience` seconds of game time ago while the bot kept asking it to move.
#pragma once

#include "engine/core/math.h"

class StuckWatch {
public:
    StuckWatch(double radius, double patience) : radius_(radius), patience_(patience) {}

    // True once the body has been stuck for the whole patience; the watch then starts over.
    bool stuck(const engine::Vec3& position, double dt);
    void reset() { started_ = false; }

private:
    double radius_;
    double patience_;
    bool started_ = false;
    engine::Vec3 anchor_{0};
    double waited_ = 0;
};
